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

// Runs the three commands on one view in turn, so every check after a pass looks at the newest
// request. The proposed name comes from the document's title with .pst replaced by the format's
// suffix; the scripted answer then picks a different name, which shows that the file goes where
// the dialog said.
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
        // The answer is queued first because the dialog asks for it while RunCommand is still
        // running.
        dialogs.Answer(folder.filePath(QString::fromUtf8(c.file)));
        EXPECT_TRUE(view.RunCommand(c.command)) << c.file;
        // Stops here when no dialog was opened, since back() on an empty list is undefined.
        ASSERT_FALSE(dialogs.Requests().empty());
        EXPECT_EQ(dialogs.Requests().back().initialName, QString::fromUtf8(c.proposed));
        EXPECT_TRUE(QFile::exists(folder.filePath(QString::fromUtf8(c.file)))) << c.file;
    }
    // A new card of no kind counts as horizontal: 130 x 93 mm at 300 dpi.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("card.png"))).size(), QSize(1535, 1098));
    // Other messages would be tolerated; only the failure sentence is ruled out.
    for (const QString& text : messages.Texts())
        EXPECT_FALSE(text.contains(QStringLiteral("うまくセーブ出来ません"))) << text.toStdString();
}

// RunCommand is expected to return true even though the export fails, so the failure shows only in
// the message text.
TEST(ExportCommands, AFailedExportSaysWhichFileAndWhyOnTheSecondLine)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    PostcardDocument document;
    CHagiroView view(&document);
    view.OnInitialUpdate();
    QTemporaryDir folder;
    // The temporary folder exists but this child of it is never created, so all four formats fail
    // for the same reason.
    const QString missing = folder.filePath(QStringLiteral("no-such-folder/card"));
    for (const auto& [command, suffix] : {std::pair{ID_EXPORT_PNG, ".png"}, std::pair{ID_EXPORT_JPEG, ".jpg"},
                                          std::pair{ID_EXPORT_PDF, ".pdf"}, std::pair{ID_EXPORT_GIF, ".gif"}}) {
        const QString path = missing + QString::fromUtf8(suffix);
        dialogs.Answer(path);
        EXPECT_TRUE(view.RunCommand(command)) << suffix;
        ASSERT_FALSE(messages.Texts().empty()) << suffix;
        // Messages pile up over the passes, so the newest one is compared. It must carry this
        // pass's own path, such as one ending in card.jpg on the second pass.
        EXPECT_EQ(messages.Texts().back(),
                  QStringLiteral("うまくセーブ出来ません！！\n%1: 保存先のフォルダーがありません").arg(path));
    }
}

// Takes the problems from CheckBeforePrinting first, then runs the export, so the box can be
// compared with the very same lines instead of a second copy of the wording.
TEST(ExportCommands, TheCheckBeforeOutputListsProblemsInOneBoxAndCancelStopsTheExport)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    TestCard test(CARD_VERTICAL);
    // 200 x 150 pixels over 200 units (66 mm): 77 dpi; and half off the card's bottom.
    test.AddPicture(0, 200, 150, 10, 10, 10, 50, 380);
    // The low-resolution line must quote this path, which tells the user which picture is meant.
    test.card.m_strImgPath[0] = "/photos/small.bmp";
    // Shared by both exports below, so they differ only in how the box is answered.
    const OutputCard output{test.items, test.card, test.rcCard, QStringLiteral("Newpost.pst"), {}, nullptr};

    const std::vector<PrintProblem> problems = CheckBeforePrinting(test.items, test.card, test.rcCard);
    // The checks below index both entries and rely on their order: resolution before the cut.
    ASSERT_EQ(problems.size(), size_t{2});
    EXPECT_EQ(problems[0].kind, PrintProblemKind::LowResolution);
    EXPECT_TRUE(problems[0].text.contains(QStringLiteral("/photos/small.bmp")));
    EXPECT_TRUE(problems[0].text.contains(QStringLiteral("77 dpi"))) << problems[0].text.toStdString();
    EXPECT_EQ(problems[1].kind, PrintProblemKind::CutAtEdge);
    // The GIF is for the screen: only the cut is worth saying there.
    EXPECT_EQ(CheckBeforePrinting(test.items, test.card, test.rcCard, CheckPurpose::Screen).size(), size_t{1});

    // Cancel has to end the export before a path is asked for, which is why the dialog's request
    // list is still empty afterwards.
    messages.Answer(MsgResult::Cancel);
    OnSaveAsImage(output, ImageFileKind::Png, nullptr);
    // Two problems but a single box: both lines must be found in the one text.
    ASSERT_EQ(messages.Boxes().size(), size_t{1});
    EXPECT_EQ(messages.Boxes()[0].request.buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(messages.Texts()[0].contains(problems[0].text) && messages.Texts()[0].contains(problems[1].text));
    EXPECT_TRUE(messages.Texts()[0].startsWith(QStringLiteral("PNG書き出しの前に")))
        << messages.Texts()[0].toStdString();
    EXPECT_TRUE(dialogs.Requests().empty());

    // With OK the export goes on to the save dialog. No path is scripted, so only the request is
    // counted, not a written file.
    messages.Answer(MsgResult::Ok);
    OnSaveAsImage(output, ImageFileKind::Png, nullptr);
    EXPECT_EQ(dialogs.Requests().size(), size_t{1});

    // A clean card says nothing.
    TestCard clean(CARD_VERTICAL);
    EXPECT_TRUE(CheckBeforePrinting(clean.items, clean.card, clean.rcCard).empty());
}

// In each row one thing decides the result, and the whole list of kinds is compared, so a problem
// too many fails just as a missing one does.
TEST(ExportCommands, TheCheckWantsTwoHundredFiftyDpiKeepsTextsOffTheCutEdgeAndSaysEachThingOnce)
{
    // 93 mm over the card area's 282 units: a picture of 282 units shown from 900 pixels is
    // 245 dpi, from 1000 pixels 273 dpi.
    struct Case {
        const char* what;
        // Width and height of the square source picture. Its shown size stays fixed, so this alone
        // sets the resolution.
        int pixels;
        int textX;  // from the card area's left edge, in units
        std::vector<PrintProblemKind> want;
    };
    // The first two rows keep the text 100 units in, about 35 mm, so only the resolution matters;
    // the last two keep 1000 pixels, so only the text's place does.
    const Case cases[] = {
        {"245 dpi", 900, 100, {PrintProblemKind::LowResolution}},
        {"273 dpi", 1000, 100, {}},
        // 100 / 282 mm a unit on はがき: 5 units is 1.8 mm from the paper's edge, 12 units 4.3 mm.
        {"text 1.8 mm from the edge", 1000, 5, {PrintProblemKind::NearCutEdge}},
        {"text 4.3 mm from the edge", 1000, 12, {}},
    };
    for (const Case& c : cases) {
        TestCard test(CARD_VERTICAL);
        CClipDIB2& picture = test.AddPicture(0, c.pixels, c.pixels, 10, 10, 10, test.rcCard.x(), test.rcCard.y());
        // Fixes the shown size at 282 units whatever the pixel count: 93 mm is 3.66 inches, so 900
        // pixels fall below 250 dpi and 1000 pixels above it.
        picture.SetImageRect({test.rcCard.x(), test.rcCard.y(), test.rcCard.x() + 282, test.rcCard.y() + 282});
        test.card.m_strImgPath[0] = "/photos/a.jpg";
        // The text starts 320 units down, below the picture's 282, so the rows differ only in its
        // distance from the left edge.
        test.AddText(0, RGB(0, 0, 0), test.rcCard.x() + c.textX, test.rcCard.y() + 320);
        std::vector<PrintProblemKind> have;
        for (const PrintProblem& problem : CheckBeforePrinting(test.items, test.card, test.rcCard))
            have.push_back(problem.kind);
        EXPECT_EQ(have, c.want) << c.what;
    }
    // Two copies of one small picture at one place: one line.
    TestCard twice(CARD_VERTICAL);
    // Separate slots with the same path, size and place. 100 pixels over 100 units is again 77
    // dpi, so either copy alone would be reported.
    for (const int slot : {0, 1}) {
        twice.AddPicture(slot, 100, 100, 10, 10, 10, 100, 100);
        twice.card.m_strImgPath[static_cast<size_t>(slot)] = "/photos/same.jpg";
    }
    EXPECT_EQ(CheckBeforePrinting(twice.items, twice.card, twice.rcCard).size(), size_t{1});
}

// Calls the exporter directly, without view or dialogs, and checks after each refusal that no file
// has appeared.
TEST(ExportCommands, AnImageExportIsWholeOrAbsent)
{
    TestCard test(CARD_HORIZONTAL);
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("no-such-folder/card.png"));
    EXPECT_EQ(
        ExportCardImage(test.items, test.card, test.rcCard, missing.toStdString(), ImageFileKind::Png, 300).problem,
        OutputProblem::NotWritten);
    EXPECT_FALSE(QFile::exists(missing));
    const QString path = folder.filePath(QStringLiteral("card.png"));
    // The folder exists this time, so the refusal can only come from the resolution. The same path
    // succeeds at 600 dpi below.
    EXPECT_EQ(ExportCardImage(test.items, test.card, test.rcCard, path.toStdString(), ImageFileKind::Png, 149).problem,
              OutputProblem::BadResolution);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(ExportCardImage(test.items, test.card, test.rcCard, path.toStdString(), ImageFileKind::Png, 600).Ok());
    // 130 mm at 600 dpi is 3070.9 pixels and 93 mm is 2196.9; the expected size drops the fraction
    // and does not round up.
    EXPECT_EQ(QImage(path).size(), QSize(3070, 2196));
}

}  // namespace
