/*
 * Checks which windows the program opens at the start and how its commands change them: the
 * browser switches, print settings, new cards, tools, opening files and choosing browser folders.
 * Most tests write INITDATA with GBR and TBR at 0 so that the card is the only window; those that
 * need the browsers start without a profile. Commands go through SendCommand or a menu action, and
 * the effect is read from Windows, ActiveFrame and the app's browser pointers. Settings that must
 * outlive a run are checked in the profile after Exit and, for the image browser switch, by a
 * second Start.
 */
#include "AppFixture.h"

#include "app/MenuResources.h"
#include "browsers/CGdoc.h"
#include "browsers/CTdoc.h"
#include "card/PostcardDocument.h"
#include "card/ToolTable.h"
#include "editor/CHagiroView.h"
#include "platform/AppGlobals.h"
#include "platform/CardFileMessages.h"
#include "platform/CommandIds.h"
#include "platform/MdiArrangement.h"

#include <QKeySequence>

namespace {

using StartupTest = AppFixture;

// Gives null for a missing frame and also for a frame that shows a browser, so it serves both to
// fetch the card and to ask whether a window is one. The document still belongs to the program.
PostcardDocument* CardOf(ChildFrame* frame)
{
    return frame ? qobject_cast<PostcardDocument*>(frame->GetDocument()) : nullptr;
}

TEST_F(StartupTest, BothBrowsersAndANewVerticalCardTiledSideBySide)
{
    Start();
    // Asserted because the lines below index the windows. The order is fixed: image browser, text
    // browser, then the card.
    ASSERT_EQ(Windows().size(), 3);
    EXPECT_TRUE(qobject_cast<CGdoc*>(qobject_cast<ChildFrame*>(Windows()[0])->GetDocument()));
    EXPECT_TRUE(qobject_cast<CTdoc*>(qobject_cast<ChildFrame*>(Windows()[1])->GetDocument()));
    EXPECT_EQ(Titles()[2], QStringLiteral("Newpost.pst"));
    PostcardDocument* card = CardOf(ActiveFrame());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ActiveFrame(), Windows()[2]);
    EXPECT_EQ(card->Card().m_nOrientation, CARD_VERTICAL);
    // A new card has a title but no path, and nothing is written to the start folder until the
    // user saves.
    EXPECT_TRUE(card->PathName().isEmpty());
    EXPECT_FALSE(QFile::exists(startDir + QStringLiteral("/Newpost.pst")));
    EXPECT_EQ(Frame().CurrentMenuId(), IDR_HAGIROTYPE);
    EXPECT_EQ(app->m_pImageBrowserDoc.data(), qobject_cast<ChildFrame*>(Windows()[0])->GetDocument());
    EXPECT_EQ(app->m_pTextBrowserDoc.data(), qobject_cast<ChildFrame*>(Windows()[1])->GetDocument());
    // Side by side: three columns of the area's full height, the card's as wide as it needs where
    // the area allows.
    const QRect area = Frame().MdiArea()->viewport()->rect();
    // Three tiles, with index 2 as the one to show whole at its preferred size. Using the
    // program's own tiling function keeps the test independent of the size of the area.
    const std::vector<QRect> columns = TileRectsShowingWhole(area, 3, 2, Windows()[2]->sizeHint());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Windows()[i]->geometry(), columns[static_cast<size_t>(i)]) << i;
    // The card gets its preferred width unless that would leave the other two less than their
    // minimum. If the area were 1000 wide, the preferred width 400 and the minimum 100, the bound
    // would be min(400, 800) = 400; in an area 500 wide it would be 300.
    EXPECT_GE(columns[2].width(), std::min(Windows()[2]->sizeHint().width(), area.width() - 2 * kNarrowestTileWidth));
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(StartupTest, TogglesInTheProfileDecideTheBrowsers)
{
    // One profile text with the number of windows it must lead to, the card included, and whether
    // the image browser is among them.
    struct Case {
        const char* init;
        int windows;
        bool imageBrowser;
    };
    // An absent switch means that the browser opens. In the last case TBR is missing, so the text
    // browser stands beside the card; in the second, GBR counts as missing and brings up the image
    // browser.
    const Case cases[] = {
        {"[INITDATA]\r\nGBR=0\r\nTBR=0\r\n", 1, false},
        {"[INITDATA]\r\nGBR=7777\r\nTBR=0\r\n", 2, true},  // a stored 7777 counts as absent
        {"[INITDATA]\r\nGBR=0\r\n", 2, false},
    };
    for (const Case& c : cases) {
        WriteProfile(c.init);
        Start();
        EXPECT_EQ(Windows().size(), c.windows) << c.init;
        EXPECT_EQ(!app->m_pImageBrowserDoc.isNull(), c.imageBrowser) << c.init;
        EXPECT_TRUE(CardOf(ActiveFrame())) << c.init;
        // Each run has to end before the next profile is written, because quitting writes the
        // settings to the same file.
        Exit();
    }
}

TEST_F(StartupTest, ToggleChecksItsMenuItemAndActsOnTheNextStartOnly)
{
    Start();
    ASSERT_TRUE(MenuAction(ID_IMAGE_BROWSER_AT_START));
    EXPECT_TRUE(MenuAction(ID_IMAGE_BROWSER_AT_START)->isChecked());
    EXPECT_TRUE(MenuAction(ID_TEXT_BROWSER_AT_START)->isChecked());
    MenuAction(ID_IMAGE_BROWSER_AT_START)->trigger();
    EXPECT_FALSE(MenuAction(ID_IMAGE_BROWSER_AT_START)->isChecked());
    EXPECT_TRUE(MenuAction(ID_TEXT_BROWSER_AT_START)->isChecked());
    // Switching the browser off leaves its window open in this run. The change shows only in the
    // check mark now and in the number of windows after the next start.
    EXPECT_EQ(Windows().size(), 3);
    Exit();
    EXPECT_TRUE(Profile().contains("GBR=0\r\nTBR=1\r\n"));

    Start();
    EXPECT_EQ(Windows().size(), 2);
    EXPECT_TRUE(app->m_pImageBrowserDoc.isNull());
    EXPECT_FALSE(MenuAction(ID_IMAGE_BROWSER_AT_START)->isChecked());
}

TEST_F(StartupTest, PrintModeAndAutoFitChecks)
{
    Start();
    EXPECT_TRUE(MenuAction(ID_PRINT_MODE_STANDARD)->isChecked());
    EXPECT_FALSE(MenuAction(ID_PRINT_MODE_CONVERT)->isChecked());
    EXPECT_TRUE(MenuAction(ID_AUTO_FIT)->isChecked());
    // The two print modes exclude each other, so choosing one must also clear the other. Auto fit
    // is independent and simply flips from its default of on.
    Frame().SendCommand(ID_PRINT_MODE_CONVERT);
    Frame().SendCommand(ID_AUTO_FIT);
    EXPECT_FALSE(MenuAction(ID_PRINT_MODE_STANDARD)->isChecked());
    EXPECT_TRUE(MenuAction(ID_PRINT_MODE_CONVERT)->isChecked());
    EXPECT_FALSE(MenuAction(ID_AUTO_FIT)->isChecked());
    Exit();
    // MODE and FIT carry the two changes, while HOSEI keeps its default of 0.
    EXPECT_TRUE(Profile().contains("[PRINT]\r\nMODE=1\r\nHOSEI=0\r\nFIT=0\r\n"));
}

TEST_F(StartupTest, NewCardsOfAKindReuseTheirWindowAndCtrlNDoesNothing)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    Frame().SendCommand(ID_NEW_VERTICAL_CARD);
    // The card from the start is not the one this command reuses: the first call adds a second
    // vertical card under a name of its own.
    ASSERT_EQ(Titles(), (QStringList{QStringLiteral("Newpost.pst"), QStringLiteral("NewTpst.pst")}));
    ChildFrame* firstVertical = ActiveFrame();
    Frame().SendCommand(ID_NEW_HORIZONTAL_CARD);
    ASSERT_EQ(Windows().size(), 3);
    PostcardDocument* horizontal = CardOf(ActiveFrame());
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->Title(), QStringLiteral("NewYpst.pst"));
    EXPECT_EQ(horizontal->Card().m_nOrientation, CARD_HORIZONTAL);
    // The two kinds share their measures with the sides swapped: 480 x 350 for a horizontal card
    // and 350 x 480 for a vertical one.
    EXPECT_EQ(static_cast<CHagiroView*>(ActiveFrame()->GetViewWidget())->ScrollSize(), QSize(480, 350));

    // The second call finds the window of the first one and activates it, so the count stays at 3.
    // The horizontal card is active before, which makes the change visible.
    Frame().SendCommand(ID_NEW_VERTICAL_CARD);
    EXPECT_EQ(Windows().size(), 3);
    EXPECT_EQ(ActiveFrame(), firstVertical);
    EXPECT_EQ(static_cast<CHagiroView*>(ActiveFrame()->GetViewWidget())->ScrollSize(), QSize(350, 480));

    QAction* ctrlN = nullptr;
    for (QAction* action : Frame().actions())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_N))
            ctrlN = action;
    // The shortcut must exist as an action of the frame; otherwise the checks below would pass
    // without having tried anything.
    ASSERT_NE(ctrlN, nullptr);
    ctrlN->trigger();
    EXPECT_EQ(Windows().size(), 3);
    EXPECT_EQ(ActiveFrame(), firstVertical);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(StartupTest, ToolCommandsSetTheModeMoveTheCheckAndNeverModifyTheCard)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    PostcardDocument* card = CardOf(ActiveFrame());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(MenuAction(ID_TOOL_MOVE)->isChecked());
    for (const ToolDescriptor& tool : ToolDescriptors()) {
        // Triggering a checkable action can flip its check, so a second trigger on the current
        // tool could clear it. Choosing a tool twice must leave it chosen.
        for (int twice = 0; twice < 2; ++twice)
            MenuAction(tool.commandId)->trigger();
        EXPECT_EQ(card->Card().m_nToolMode, tool.mode) << tool.commandId;
        // The mode is kept in the card object itself, yet it is not part of what the user edits.
        // Were it to count as a change, picking a tool would bring up the save question on exit.
        EXPECT_FALSE(card->IsModified()) << tool.commandId;
        // Every tool is looked at after every choice, in the menu and on the tool bar, so a check
        // left behind on the previous tool is noticed as well.
        for (const ToolDescriptor& other : ToolDescriptors()) {
            const bool want = other.commandId == tool.commandId;
            EXPECT_EQ(MenuAction(other.commandId)->isChecked(), want) << tool.commandId << " menu " << other.commandId;
            EXPECT_EQ(ToolAction(other.commandId)->isChecked(), want) << tool.commandId << " tool " << other.commandId;
        }
    }
}

TEST_F(StartupTest, OpeningACardUsesTheDialogAndAnUnreadableFileIsReported)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    dialogs.Answer(std::nullopt);
    Frame().SendCommand(ID_FILE_OPEN);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].title, QStringLiteral("ポストファイルを開く"));
    EXPECT_EQ(dialogs.Requests()[0].filter, QStringLiteral("POST Files(*.pst) | *.pst ||"));
    EXPECT_EQ(dialogs.Requests()[0].initialName, QStringLiteral("*.pst"));
    EXPECT_EQ(Windows().size(), 1);

    const QString missing = dir.path() + QStringLiteral("/missing.pst");
    dialogs.Answer(missing);
    Frame().SendCommand(ID_FILE_OPEN);
    // The failed read does not prevent the window: the card opens anyway and the box names the
    // path that could not be read.
    ASSERT_EQ(Windows().size(), 2);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].request.text.contains(missing));
    EXPECT_EQ(messages.Boxes()[0].request.caption, QStringLiteral("hagiro"));
    // Nothing was read, so the card is the horizontal kind an orientation of 0 stands for.
    EXPECT_EQ(static_cast<CHagiroView*>(ActiveFrame()->GetViewWidget())->ScrollSize(), QSize(480, 350));

    // A card followed by bytes of something else opens as read, with a warning; it was read, so
    // it is a recent file, and the missing one is not.
    CHagiroDoc written;
    written.m_nOrientation = CARD_VERTICAL;
    const QString odd = dir.path() + QStringLiteral("/odd.pst");
    ASSERT_TRUE(written.WriteFile(odd.toStdString()));
    QFile file(odd);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Four extra bytes behind a complete card, which is the number the warning below must report.
    // The rest of the file is valid because WriteFile produced it.
    file.write("PK\x03\x04");
    file.close();
    dialogs.Answer(odd);
    Frame().SendCommand(ID_FILE_OPEN);
    ASSERT_EQ(Windows().size(), 3);
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[1].request.text,
              QString::fromUtf8(kMsgCardSuspect) + QLatin1Char('\n') + odd +
                  QStringLiteral("\n最後の記録の後に 4 バイトの余分なデータがあります。"));
    EXPECT_EQ(messages.Boxes()[1].request.icon, MsgIcon::Warning);
    EXPECT_EQ(CardOf(ActiveFrame())->Card().m_nOrientation, CARD_VERTICAL);
    EXPECT_EQ(app->Documents().RecentFiles().Entries(), QStringList{odd});
}

TEST_F(StartupTest, ChoosingABrowserFolderReplacesTheBrowserWindow)
{
    Start();
    // A QPointer turns null by itself when the document is destroyed, so it can be asked later
    // whether the old browser is really gone. A plain pointer would just dangle.
    QPointer<CGdoc> before = app->m_pImageBrowserDoc;
    QDir().mkpath(dir.path() + QStringLiteral("/pictures"));
    // Only the folder is created, not the file. The browser takes the folder part of the chosen
    // path and keeps it with a slash at the end.
    dialogs.Answer(dir.path() + QStringLiteral("/pictures/a.bmp"));
    Frame().SendCommand(ID_IMAGE_BROWSER_FOLDER);
    Flush();
    EXPECT_TRUE(before.isNull());
    ASSERT_FALSE(app->m_pImageBrowserDoc.isNull());
    EXPECT_EQ(app->m_pImageBrowserDoc->Folder(), dir.path() + QStringLiteral("/pictures/"));
    EXPECT_EQ(app->m_szImageDir, dir.path() + QStringLiteral("/pictures/"));
    EXPECT_EQ(dialogs.Requests().back().title, QStringLiteral("画像ブラウザのフォルダー選択"));
    EXPECT_EQ(dialogs.Requests().back().initialName, QStringLiteral("*.clp;*.bmp;*.gif;*.jpg;*.png;*.heic;*.webp"));
    EXPECT_EQ(Windows().size(), 3);
    // The new image browser stands where the old one stood: left of the text browser and the card.
    const int imageX = app->m_pImageBrowserDoc->Frames().front()->x();
    const int textX = app->m_pTextBrowserDoc->Frames().front()->x();
    int cardX = -1;
    for (QMdiSubWindow* window : Windows())
        if (CardOf(qobject_cast<ChildFrame*>(window)))
            cardX = window->x();
    EXPECT_EQ(imageX, 0);
    EXPECT_LT(imageX, textX);
    EXPECT_LT(textX, cardX);

    // With the text browser closed, choosing its folder simply opens one.
    app->m_pTextBrowserDoc->OnCloseDocument();
    Flush();
    EXPECT_EQ(Windows().size(), 2);
    dialogs.Answer(dir.path() + QStringLiteral("/pictures/b.txt"));
    Frame().SendCommand(ID_TEXT_BROWSER_FOLDER);
    EXPECT_EQ(Windows().size(), 3);
    EXPECT_EQ(app->m_pTextBrowserDoc->Folder(), dir.path() + QStringLiteral("/pictures/"));
    Exit();
    // The chosen folder is stored with its slash, ready for the next start.
    EXPECT_TRUE(Profile().contains("PSTG=" + dir.path().toUtf8() + "/pictures/\r\n"));
}

}  // namespace
