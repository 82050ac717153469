// 「印刷サービス用」 in the card window's exports: the box in the save dialog, the print service's
// settings in the dialog after it, and the file made as hagiro-cli's --print-service makes it
// (the PDF's boxes as pdfinfo reads them, the picture's size); a ground without bleed is said
// once, naming the print-service export, and cancelling there writes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "CardExportSupport.h"
#include "design/GroundBlock.h"
#include "design/GroundLook.h"
#include "output/CardImageExport.h"
#include "output/CardPdfExport.h"
#include "output/PrintServiceDialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"
#include "support/PdfWords.h"

namespace {

using namespace card_export_test;

// Fills in the print service's dialog when it comes up, or cancels it.
void AnswerPrintService(std::optional<PrintServiceOptions> options, int& shown)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, options, &shown] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<PrintServiceDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            timer->stop();
            ++shown;
            if (options) {
                dialog->bleedBox()->setValue(options->bleedMm);
                dialog->dpiBox()->setValue(options->dpi);
                dialog->marksBox()->setChecked(options->marks);
                dialog->accept();
            } else {
                dialog->reject();
            }
            timer->deleteLater();
            return;
        }
    });
    timer->start(20);
}

double BoxWidthMm(const QString& info, const QString& name)
{
    const QRegularExpressionMatch box =
        QRegularExpression(name + QStringLiteral(":\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)"))
            .match(info);
    return box.hasMatch() ? (box.captured(3).toDouble() - box.captured(1).toDouble()) * pdf_words::kMmPerPoint : -1;
}

TEST(PrintServiceDialog, TheSaveDialogsBoxMakesThePrintServiceFileWithTheSettingsChosen)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    QTemporaryDir folder;
    TestCard test(CARD_VERTICAL);
    const OutputCard output{test.items, test.card, test.rcCard, QStringLiteral("年賀状.pst"), {}, nullptr};

    const QString pdf = folder.filePath(QStringLiteral("入稿.pdf"));
    dialogs.Answer(pdf);
    dialogs.AnswerOption(true);
    int shown = 0;
    AnswerPrintService(PrintServiceOptions{2, 300, true}, shown);
    OnSaveAsPdf(output, nullptr);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(dialogs.Requests().size(), size_t{1});
    EXPECT_EQ(dialogs.Requests()[0].optionText, QStringLiteral("印刷サービス用（塗り足し・トンボ）"));
    const QString info = pdf_words::OutputOf(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), pdf});
    EXPECT_NEAR(BoxWidthMm(info, QStringLiteral("TrimBox")), 100, 0.05) << info.toStdString();
    EXPECT_NEAR(BoxWidthMm(info, QStringLiteral("BleedBox")), 104, 0.05) << info.toStdString();
    EXPECT_GT(BoxWidthMm(info, QStringLiteral("MediaBox")), 104.5) << "room for the marks";

    // The settings are offered again; a PNG at them: 104 x 152 mm at 300 dpi, marks left out.
    const QString png = folder.filePath(QStringLiteral("入稿.png"));
    dialogs.Answer(png);
    dialogs.AnswerOption(true);
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<PrintServiceDialog*>(widget)) {
                EXPECT_DOUBLE_EQ(dialog->bleedBox()->value(), 2);
                EXPECT_EQ(dialog->dpiBox()->value(), 300);
            }
    });
    AnswerPrintService(PrintServiceOptions{2, 300, false}, shown);
    OnSaveAsImage(output, ImageFileKind::Png, nullptr);
    EXPECT_EQ(shown, 2);
    const QSize sheet = QImage(png).size();
    EXPECT_NEAR(sheet.width(), 104 / 25.4 * 300, 1);
    EXPECT_NEAR(sheet.height(), 152 / 25.4 * 300, 1);

    // Without the box ticked: the card as printing lays it out, no dialog.
    const QString plain = folder.filePath(QStringLiteral("plain.png"));
    dialogs.Answer(plain);
    dialogs.AnswerOption(false);
    OnSaveAsImage(output, ImageFileKind::Png, nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(QImage(plain).size(), QSize(1098, 1535));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front().toStdString();
}

TEST(PrintServiceDialog, AGroundWithoutBleedIsSaidOnceAndCancellingThereOrInTheSettingsWritesNothing)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    QTemporaryDir folder;
    TestCard test(CARD_VERTICAL);
    WriteCardGround(test.card, *ParseGroundWords({"colour", "#dc0000"}).look);
    const OutputCard output{test.items, test.card, test.rcCard, QStringLiteral("年賀状.pst"), {}, nullptr};

    const QString pdf = folder.filePath(QStringLiteral("入稿.pdf"));
    dialogs.Answer(pdf);
    dialogs.AnswerOption(true);
    int shown = 0;
    AnswerPrintService(PrintServiceOptions{0, 350, false}, shown);
    messages.Answer(MsgResult::Cancel);
    OnSaveAsPdf(output, nullptr);
    ASSERT_EQ(messages.Texts().size(), size_t{1});
    EXPECT_TRUE(messages.Texts()[0].startsWith(QStringLiteral("印刷サービス用の書き出しの前に")))
        << messages.Texts()[0].toStdString();
    EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("塗り足しがありません")));
    EXPECT_FALSE(QFile::exists(pdf));

    // With a bleed nothing is said; cancelling the settings writes nothing either.
    messages.Clear();
    dialogs.Answer(pdf);
    dialogs.AnswerOption(true);
    AnswerPrintService(std::nullopt, shown);
    OnSaveAsPdf(output, nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(QFile::exists(pdf));
    dialogs.Answer(pdf);
    dialogs.AnswerOption(true);
    AnswerPrintService(PrintServiceOptions{3, 350, false}, shown);
    OnSaveAsPdf(output, nullptr);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front().toStdString();
}

}  // namespace
