// "印刷位置の調整": the dialog shows the chosen printer's stored offsets, stores what is entered
// for that printer (0.1 mm steps within ±10 mm) and the はがき centring choice, and prints a test
// sheet whose instruction can be read back from the page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "app/CPrintOffsetDlg.h"
#include "output/CalibrationSheet.h"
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
    dialog.HorizontalBox()->setValue(1.5);
    dialog.VerticalBox()->setValue(-2.0);
    dialog.CentreBox()->setChecked(true);
    dialog.OnPrintSheet();
    dialog.accept();

    EXPECT_TRUE(offsets.CentreOnHagaki());
    EXPECT_EQ(offsets.OffsetFor(QStringLiteral("Canon_TS8430")).dx, 15);
    EXPECT_EQ(offsets.OffsetFor(QStringLiteral("Canon_TS8430")).dy, -20);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {folder.filePath(QStringLiteral("sheet.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("印刷位置の調整用シート")));
}

}  // namespace
