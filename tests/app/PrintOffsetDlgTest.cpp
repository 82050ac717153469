// "印刷位置の調整": the dialog shows the chosen printer's stored offsets, stores what is entered
// for that printer (0.1 mm steps within ±10 mm), the はがき centring choice and how the printer
// takes its cards, and prints a test sheet whose instruction (how to find out the feed, too) can
// be read back from the page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "app/CPrintOffsetDlg.h"
#include "output/CalibrationSheet.h"
#include "output/PrinterFeed.h"
#include "output/PrinterOffsets.h"
#include "platform/ProfileFile.h"

namespace {

TEST(PrintOffsetDlg, StoresTheOffsetsOfThePrinterAndPrintsTheTestSheet)
{
    QTemporaryDir folder;
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    PrinterOffsets offsets(profile);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("sheet.pdf")));
    ASSERT_TRUE(offsets.SetOffset(QStringLiteral("Canon_TS8430"), {3, 4}));

    CPrintOffsetDlg dialog(QStringLiteral("Canon_TS8430"), offsets, [&printer] { PrintCalibrationSheet(printer); });
    EXPECT_DOUBLE_EQ(dialog.HorizontalBox()->value(), 0.3);
    EXPECT_DOUBLE_EQ(dialog.HorizontalBox()->maximum(), 10.0);
    EXPECT_DOUBLE_EQ(dialog.VerticalBox()->minimum(), -10.0);
    EXPECT_FALSE(dialog.CentreBox()->isChecked());
    EXPECT_EQ(dialog.TrayBox()->currentIndex(), 0) << "the usual rear tray for a printer never set";
    EXPECT_EQ(dialog.FaceBox()->currentIndex(), 0);
    dialog.TrayBox()->setCurrentIndex(1);
    dialog.FaceBox()->setCurrentIndex(1);
    dialog.HorizontalBox()->setValue(1.5);
    dialog.VerticalBox()->setValue(-2.0);
    dialog.CentreBox()->setChecked(true);
    dialog.OnPrintSheet();
    dialog.accept();

    EXPECT_TRUE(offsets.CentreOnHagaki());
    EXPECT_EQ(offsets.OffsetFor(QStringLiteral("Canon_TS8430")).dx, 15);
    EXPECT_EQ(offsets.OffsetFor(QStringLiteral("Canon_TS8430")).dy, -20);
    EXPECT_EQ(PrinterFeeds(profile).FeedFor(QStringLiteral("Canon_TS8430")),
              (PrinterFeed{FeedTray::Bottom, PrintedFace::Down}));
    EXPECT_EQ(PrinterFeeds(profile).FeedFor(QStringLiteral("別のプリンタ")), PrinterFeed{});
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {folder.filePath(QStringLiteral("sheet.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    QString sheet = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(sheet.contains(QStringLiteral("印刷位置の調整用シート")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("先に入った辺")));
    EXPECT_TRUE(sheet.remove(QLatin1Char('\n')).contains(QStringLiteral("「表を上」"))) << sheet.toStdString();
}

}  // namespace
