// The card window's exports at print resolution and the check before them: the File menu's
// commands run through the real view, the save dialogs scripted, the box of problems answered.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <utility>

#include "CardExportSupport.h"
#include "card/PostcardDocument.h"
#include "editor/CHagiroView.h"
#include "output/CardImageExport.h"
#include "output/PrePrintCheck.h"
#include "platform/CommandIds.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"

namespace {

using namespace card_export_test;

TEST(ExportCommands, TheCardWindowExportsPngJpegAndPdfUnderTheCardsName)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    PostcardDocument document;
    document.SetTitle(QStringLiteral("年賀状.pst"));
    CHagiroView view(&document);
    view.OnInitialUpdate();
    QTemporaryDir folder;
    struct Case {
        int command;
        const char* file;
        const char* proposed;
    };
    for (const Case& c : {Case{ID_EXPORT_PNG, "card.png", "年賀状.png"}, Case{ID_EXPORT_JPEG, "card.jpg", "年賀状.jpg"},
                          Case{ID_EXPORT_PDF, "card.pdf", "年賀状.pdf"}}) {
        dialogs.Answer(folder.filePath(QString::fromUtf8(c.file)));
        EXPECT_TRUE(view.RunCommand(c.command)) << c.file;
        ASSERT_FALSE(dialogs.Requests().empty());
        EXPECT_EQ(dialogs.Requests().back().initialName, QString::fromUtf8(c.proposed));
        EXPECT_TRUE(QFile::exists(folder.filePath(QString::fromUtf8(c.file)))) << c.file;
    }
    // A new card of no kind counts as horizontal: 130 x 93 mm at 300 dpi.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("card.png"))).size(), QSize(1535, 1098));
    for (const QString& text : messages.Texts())
        EXPECT_FALSE(text.contains(QStringLiteral("うまくセーブ出来ません"))) << text.toStdString();
}

TEST(ExportCommands, AFailedExportSaysWhichFileAndWhyOnTheSecondLine)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    PostcardDocument document;
    CHagiroView view(&document);
    view.OnInitialUpdate();
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("no-such-folder/card"));
    for (const auto& [command, suffix] : {std::pair{ID_EXPORT_PNG, ".png"}, std::pair{ID_EXPORT_JPEG, ".jpg"},
                                          std::pair{ID_EXPORT_PDF, ".pdf"}, std::pair{ID_EXPORT_GIF, ".gif"}}) {
        const QString path = missing + QString::fromUtf8(suffix);
        dialogs.Answer(path);
        EXPECT_TRUE(view.RunCommand(command)) << suffix;
        ASSERT_FALSE(messages.Texts().empty()) << suffix;
        EXPECT_EQ(messages.Texts().back(),
                  QStringLiteral("うまくセーブ出来ません！！\n%1: 保存先のフォルダーがありません").arg(path));
    }
}

TEST(ExportCommands, TheCheckBeforeOutputListsProblemsInOneBoxAndCancelStopsTheExport)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    TestCard test(CARD_VERTICAL);
    // 200 x 150 pixels over 200 units (66 mm): 77 dpi; and half off the card's bottom.
    test.AddPicture(0, 200, 150, 10, 10, 10, 50, 380);
    test.card.m_strImgPath[0] = "/photos/small.bmp";
    const OutputCard output{test.items, test.card, test.rcCard, QStringLiteral("Newpost.pst"), {}, nullptr};

    const std::vector<PrintProblem> problems = CheckBeforePrinting(test.items, test.card, test.rcCard);
    ASSERT_EQ(problems.size(), size_t{2});
    EXPECT_EQ(problems[0].kind, PrintProblemKind::LowResolution);
    EXPECT_TRUE(problems[0].text.contains(QStringLiteral("/photos/small.bmp")));
    EXPECT_TRUE(problems[0].text.contains(QStringLiteral("77 dpi"))) << problems[0].text.toStdString();
    EXPECT_EQ(problems[1].kind, PrintProblemKind::CutAtEdge);
    // The GIF is for the screen: only the cut is worth saying there.
    EXPECT_EQ(CheckBeforePrinting(test.items, test.card, test.rcCard, CheckPurpose::Screen).size(), size_t{1});

    messages.Answer(MsgResult::Cancel);
    OnSaveAsImage(output, ImageFileKind::Png, nullptr);
    ASSERT_EQ(messages.Boxes().size(), size_t{1});
    EXPECT_EQ(messages.Boxes()[0].request.buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(messages.Texts()[0].contains(problems[0].text) && messages.Texts()[0].contains(problems[1].text));
    EXPECT_TRUE(dialogs.Requests().empty());

    messages.Answer(MsgResult::Ok);
    OnSaveAsImage(output, ImageFileKind::Png, nullptr);
    EXPECT_EQ(dialogs.Requests().size(), size_t{1});

    // A clean card says nothing.
    TestCard clean(CARD_VERTICAL);
    EXPECT_TRUE(CheckBeforePrinting(clean.items, clean.card, clean.rcCard).empty());
}

TEST(ExportCommands, AnImageExportIsWholeOrAbsent)
{
    TestCard test(CARD_HORIZONTAL);
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("no-such-folder/card.png"));
    EXPECT_EQ(ExportCardImage(test.items, test.card, test.rcCard, missing.toStdString(), ImageFileKind::Png, 300).problem,
              OutputProblem::NotWritten);
    EXPECT_FALSE(QFile::exists(missing));
    const QString path = folder.filePath(QStringLiteral("card.png"));
    EXPECT_EQ(ExportCardImage(test.items, test.card, test.rcCard, path.toStdString(), ImageFileKind::Png, 149).problem,
              OutputProblem::BadResolution);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(ExportCardImage(test.items, test.card, test.rcCard, path.toStdString(), ImageFileKind::Png, 600).Ok());
    EXPECT_EQ(QImage(path).size(), QSize(3070, 2196));
}

}  // namespace
