/*
 * Runs the program through AppFixture and checks its main window: the placement kept in the
 * profile, the menus of the active window type, the tool bar, the status line and what happens on
 * exit. A test writes a profile if it needs one, calls Start, acts through Frame, and reads the
 * result from widgets, from the profile text or from the recorded message boxes and file dialogs.
 * Answers to boxes and dialogs are given before the command that raises them, because the command
 * finishes before the next line runs. The about box test is the exception: it builds its dialog
 * without starting the program.
 */
#include "AppFixture.h"

#include "app/CAboutDlg.h"
#include "app/MenuResources.h"
#include "app/ToolBarButtons.h"
#include "app/ToolBarResource.h"
#include "card/PostcardDocument.h"
#include "editor/CHagiroView.h"
#include "model/PictureEdit.h"
#include "platform/CommandIds.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace {

using MainFrameTest = AppFixture;

// A menu's texts with its submenus' entries in their places, a separator as "-".
QStringList FlatTexts(QMenu* menu)
{
    // The recursion puts a submenu's entries where the submenu stands and drops the submenu's own
    // title. An index into the result therefore counts visible commands and separators, not the
    // top-level actions of the menu.
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr)
            texts << FlatTexts(action->menu());
        else
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// Keeps the order of CurrentMenus, so comparing the result with a list checks both which popups
// exist and their sequence. Other tests rely on that sequence when they pick a menu by index.
QStringList PopupTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QMenu* menu : frame.CurrentMenus())
        titles << menu->title();
    return titles;
}

TEST_F(MainFrameTest, PlacementIsRememberedExceptWhileMaximised)
{
    // GBR=0 and TBR=0 start the program without the two browser windows. The four WINDOW keys are
    // the placement the first start must take over exactly.
    WriteProfile(
        "[PSTSIZE]\r\nWINDOWX=30\r\nWINDOWY=40\r\nWINDOWCX=700\r\nWINDOWCY=500\r\n[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    EXPECT_EQ(Frame().pos(), QPoint(30, 40));
    EXPECT_EQ(Frame().size(), QSize(700, 500));
    Frame().move(50, 60);
    Frame().resize(640, 480);
    Exit();
    EXPECT_TRUE(Profile().contains("WINDOWX=50\r\nWINDOWY=60\r\nWINDOWCX=640\r\nWINDOWCY=480\r\n"));

    // This start takes up the 50, 60, 640, 480 just stored. Quitting while maximised must write
    // those same numbers again; storing the maximised size would lose the normal placement for the
    // next start.
    Start();
    Frame().showMaximized();
    Exit();
    EXPECT_TRUE(Profile().contains("WINDOWX=50\r\nWINDOWY=60\r\nWINDOWCX=640\r\nWINDOWCY=480\r\n"));
}

TEST_F(MainFrameTest, DisplayDepthWarnings)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    // The boxes must be empty here, as the later checks address them by index from 0 and a box
    // raised during the start would shift them.
    ASSERT_TRUE(messages.Boxes().empty());
    for (int bits : {16, 24, 32})
        Frame().CheckDisplayDepth(bits);
    EXPECT_TRUE(messages.Boxes().empty());
    // 8 bits gives the milder notice and 4 bits the error, in that order, so they are boxes 0 and
    // 1. The size is asserted first because indexing a shorter list would be out of range.
    Frame().CheckDisplayDepth(8);
    Frame().CheckDisplayDepth(4);
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[0].request.caption, QStringLiteral("御注意"));
    EXPECT_EQ(messages.Boxes()[0].request.icon, MsgIcon::Information);
    EXPECT_TRUE(messages.Boxes()[0].request.text.startsWith(QStringLiteral("２５６色の表示環境の場合")));
    EXPECT_TRUE(
        messages.Boxes()[0].request.text.endsWith(QStringLiteral("High Color(16ビット)以上での御使用を推奨致します")));
    EXPECT_EQ(messages.Boxes()[1].request.caption, QStringLiteral("警告"));
    EXPECT_EQ(messages.Boxes()[1].request.icon, MsgIcon::Error);
    EXPECT_EQ(messages.Boxes()[1].request.text,
              QStringLiteral("本当に残念ですがこのデバイスカラー数に対応しません。終了して下さい"));
}

TEST_F(MainFrameTest, MenuFollowsTheActiveWindowType)
{
    // No profile is written, so both browsers open beside the new card. The card is the active
    // window, which is why its eleven popups are the first to be checked.
    Start();
    EXPECT_EQ(PopupTitles(Frame()), (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "文字", "整列", "ｳｨﾝﾄﾞｳ(&W)",
                                                 "登録", "画像ブラウザ", "テキストブラウザ", "ﾍﾙﾌﾟ(&H)", "印刷設定"}));
    // Window 0 is the image browser and window 1 the text browser, in the order they were opened
    // at the start. Activating a window is all it takes to switch the menu bar.
    Frame().MdiArea()->setActiveSubWindow(Windows()[0]);
    EXPECT_EQ(Frame().CurrentMenuId(), IDR_GRAPHICSTYPE);
    EXPECT_EQ(MenuAction(ID_IMAGE_BROWSER_FOLDER)->text(), QStringLiteral("ブラウザフォルダーの変更..."));
    Frame().MdiArea()->setActiveSubWindow(Windows()[1]);
    EXPECT_EQ(PopupTitles(Frame()),
              (QStringList{"テキストブラウザ", "表示(&V)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)", "ﾌｧｲﾙ(&F)"}));

    // With the last window gone the frame falls back to its own menu. Flush comes before the
    // checks so that work still pending from the closing is done by then.
    for (QMdiSubWindow* window : Windows())
        window->close();
    Flush();
    EXPECT_EQ(Frame().CurrentMenuId(), IDR_MAINFRAME);
    EXPECT_EQ(PopupTitles(Frame()),
              (QStringList{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)", "画像ブラウザ", "テキストブラウザ"}));
    // Index 1 is 表示(&V) in the list just compared. The popup as a whole is disabled while no
    // window is open, not merely its entries.
    EXPECT_FALSE(Frame().CurrentMenus()[1]->isEnabled());
    EXPECT_EQ(MenuAction(ID_FILE_OPEN)->text(), QStringLiteral("既存の絵はがきファイルを開く(&O)...\tCtrl+O"));
    EXPECT_EQ(MenuAction(ID_APP_ABOUT)->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(hagiro)(&A)..."));
    // The image browser's "change folder" belongs to the browser window; with none, it is disabled.
    EXPECT_FALSE(MenuAction(ID_IMAGE_BROWSER_CHANGE)->isEnabled());
    EXPECT_TRUE(MenuAction(ID_IMAGE_BROWSER_FOLDER)->isEnabled());
}

TEST_F(MainFrameTest, CardMenuTextsSeparatorsAndEnabledStates)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    // Popup 1 of the card menu is 編集(&E). The browsers are switched off so that the card is the
    // only window and its menu is the one shown.
    QMenu* edit = Frame().CurrentMenus()[1];
    const QStringList texts = FlatTexts(edit);
    // The card menu's original 42 entries, one more for each picture tool after the first 16, and
    // after a separator 背景… and the four of the order submenu.
    std::vector<const PictureEditDescriptor*> addedTools;
    // Descriptors from index 16 on count only if they are offered as a tool; the others have no
    // menu entry. The expected length follows the table, so a new tool there needs no change to
    // this test.
    for (size_t i = 16; i < PictureEditDescriptors().size(); ++i)
        if (PictureEditDescriptors()[i].offeredAsTool)
            addedTools.push_back(&PictureEditDescriptors()[i]);
    const qsizetype added = static_cast<qsizetype>(addedTools.size());
    // The 6 is the separator, 背景… and the four order entries. With two added tools, for example,
    // the menu has 42 + 2 + 6 = 50 entries. The assertion also guards the fixed indexes used
    // below.
    ASSERT_EQ(texts.size(), 42 + added + 6);
    // The card window's history comes first; with nothing to take back both items are disabled.
    EXPECT_EQ(texts[0], QStringLiteral("元に戻す\tCtrl+Z"));
    EXPECT_EQ(texts[1], QStringLiteral("やり直し\tCtrl+Shift+Z"));
    EXPECT_FALSE(MenuAction(ID_EDIT_UNDO)->isEnabled());
    EXPECT_FALSE(MenuAction(ID_EDIT_REDO)->isEnabled());
    EXPECT_EQ(texts[2], QStringLiteral("-"));
    EXPECT_EQ(texts[5], QStringLiteral("-"));
    EXPECT_EQ(texts[6], QStringLiteral("絵はがき表示"));
    EXPECT_EQ(texts[22], QStringLiteral("画像　セピア化"));
    EXPECT_EQ(texts[26], QStringLiteral("グラデｲエーション"));
    // The added tools start right after グラデｲエーション at index 26 and keep the order of the descriptor
    // table: the first is entry 27, the second entry 28.
    for (qsizetype i = 0; i < added; ++i)
        EXPECT_EQ(texts[27 + i], QString::fromUtf8(addedTools[static_cast<size_t>(i)]->menuText));
    const qsizetype front = texts.indexOf(QStringLiteral("最前面へ"));
    // indexOf gives -1 for a missing text, which fails here before front - 2 could become a
    // negative index. The bound also proves that the order entries come after the last added tool.
    ASSERT_GT(front, 27 + added);
    EXPECT_EQ(texts[front - 2], QStringLiteral("-"));
    EXPECT_EQ(texts[front - 1], QStringLiteral("背景…"));
    EXPECT_EQ(texts.mid(front, 4), (QStringList{QStringLiteral("最前面へ"), QStringLiteral("前面へ"),
                                                QStringLiteral("背面へ"), QStringLiteral("最背面へ")}));
    EXPECT_EQ(texts.back(), QStringLiteral("家族６"));
    // The edit commands have no handler anywhere; the tool modes do.
    EXPECT_TRUE(MenuAction(ID_TOOL_GRADATION)->isEnabled());
    EXPECT_TRUE(MenuAction(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(MenuAction(ID_SENDER_REGISTER)->isEnabled());
    EXPECT_TRUE(MenuAction(ID_WINDOW_TILE_HORZ)->isEnabled());
    EXPECT_TRUE(MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    // One command must change both the check mark and the bar itself, so both are looked at. The
    // bar was shown before, as its item was checked.
    Frame().SendCommand(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(Frame().ToolBar()->isHidden());
}

TEST_F(MainFrameTest, TheCardsViewMenuZoomsTheActiveCardFromTheMenuAndTheKeyboard)
{
    // Only the text browser opens next to the card, so window 0 is that browser when it is
    // activated at the end of the test.
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=1\r\n");
    Start();
    QStringList texts;
    for (QAction* action : Frame().CurrentMenus()[2]->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{"ﾂｰﾙ ﾊﾞｰ(&T)", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "-", "拡大(&I)\tCtrl++", "縮小(&O)\tCtrl+-",
                                  "等倍(100%)(&A)\tCtrl+0", "ウィンドウに合わせる(&W)", "-", "スタンプ..."}));
    // Taken while the card is the active window. ActiveFrame follows the activation, so after the
    // switch to the browser the same cast would be applied to another kind of view.
    auto* view = static_cast<CHagiroView*>(ActiveFrame()->GetViewWidget());
    // Triggers the frame's action that has the key as its shortcut, instead of sending key events
    // that depend on the focus. shortcut() gives only an action's primary key, so Ctrl+= needs an
    // action that has it as the primary one. If nothing matches, the zoom stays as it was and the
    // expected number is missed.
    const auto press = [&](QKeyCombination key) {
        for (QAction* action : Frame().actions())
            if (action->shortcut() == QKeySequence(key))
                action->trigger();
        return view->ZoomPercent();
    };
    // Plus and = both go one step up, from 100 to 125 to 150, minus goes back to 125, and 0
    // returns to 100 from wherever the zoom is.
    EXPECT_EQ(press(Qt::CTRL | Qt::Key_Plus), 125);
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("表示倍率 125%"));
    EXPECT_EQ(press(Qt::CTRL | Qt::Key_Equal), 150);
    EXPECT_EQ(press(Qt::CTRL | Qt::Key_Minus), 125);
    EXPECT_EQ(press(Qt::CTRL | Qt::Key_0), 100);
    Frame().SendCommand(ID_VIEW_ZOOM_FIT);
    EXPECT_TRUE(MenuAction(ID_VIEW_ZOOM_FIT)->isChecked());
    // The percentage that fits depends on the window's size, so the expected text takes it from
    // the view and fixes only the wording around it.
    EXPECT_EQ(Frame().statusBar()->currentMessage(),
              QStringLiteral("表示倍率 %1%（ウィンドウに合わせる）").arg(view->ZoomPercent()));
    EXPECT_FALSE(MenuAction(ID_VIEW_ZOOM_ACTUAL)->isChecked());
    // The browsers' 表示 menu keeps its two bars.
    Frame().MdiArea()->setActiveSubWindow(Windows()[0]);
    EXPECT_EQ(Frame().CurrentMenus()[1]->actions().size(), 2);
}

TEST_F(MainFrameTest, ToolBarButtonsInOrderWithTipsPromptsAndImages)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    const QList<QAction*> actions = Frame().ToolBar()->actions();
    const std::span<const ToolBarButton> buttons = ToolBarButtons();
    // Asserted before the loop, which reads both lists with one index. Separators take a place in
    // the table as well as in the tool bar, so the two stay in step.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(buttons.size()));
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int id = buttons[i].commandId;
        QAction* action = actions[static_cast<qsizetype>(i)];
        if (id == kToolBarSeparator) {
            EXPECT_TRUE(action->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(action->data().toInt(), id) << i;
        EXPECT_FALSE(action->toolTip().isEmpty()) << id;
        EXPECT_FALSE(action->statusTip().isEmpty()) << id;
        for (int scale : {1, 2}) {
            // Each button needs a picture for both scales: 16 x 15 pixels at scale 1 and 32 x 30
            // at scale 2.
            const QImage image = ToolBarImage(id, scale);
            EXPECT_EQ(image.size(), QSize(16 * scale, 15 * scale)) << id;
            // A fully transparent picture would still have the right size, so the pixels are
            // searched for one with some opacity. Both loops stop at the first one found.
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) != 0;
            EXPECT_TRUE(drawn) << id << " at scale " << scale;
        }
    }
    EXPECT_EQ(ToolAction(ID_NEW_VERTICAL_CARD)->toolTip(), QStringLiteral("縦型の新規作成"));
    EXPECT_EQ(ToolAction(ID_NEW_VERTICAL_CARD)->statusTip(), QStringLiteral("縦型の絵はがき新規作成"));
    EXPECT_EQ(ToolAction(ID_TOOL_ROTATE)->toolTip(), QStringLiteral("画像 回転."));
    EXPECT_EQ(ToolAction(ID_WINDOW_TILE_VERT)->toolTip(), QStringLiteral("左右に並べて表示"));

    // The message pane: a prompt while one is shown, the idle text otherwise.
    EXPECT_EQ(Frame().MessagePane()->text(), QStringLiteral("ﾍﾙﾌﾟを表示するには [F1] を押してください。"));
    QStatusTipEvent tip(QStringLiteral("作業中のﾌｧｲﾙを保存"));
    QApplication::sendEvent(&Frame(), &tip);
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("作業中のﾌｧｲﾙを保存"));
    // The braces matter: with round brackets around QString() the line would declare a function
    // instead of an event. An empty tip is what Qt sends when the pointer leaves an item, and it
    // must clear the prompt.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&Frame(), &none);
    EXPECT_TRUE(Frame().statusBar()->currentMessage().isEmpty());
}

TEST_F(MainFrameTest, ExitAsksAboutAModifiedCardAndCancelKeepsRunning)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    // A file that happens to carry the new card's name is someone's card: it must survive.
    QFile other(startDir + QStringLiteral("/Newpost.pst"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("other card");
    other.close();
    Start();
    auto* card = qobject_cast<PostcardDocument*>(ActiveFrame()->GetDocument());
    card->SetModifiedFlag(true);
    // Cancel must stop the exit altogether: the window stays, and no second question follows the
    // one about saving.
    messages.Answer(MsgResult::Cancel);
    Frame().SendCommand(ID_APP_EXIT);
    EXPECT_TRUE(Frame().isVisible());
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].request.text, QStringLiteral("Newpost.pst への変更を保存しますか?"));

    // Yes asks where to save, proposing the new card's name in the card folder; cancelling that
    // keeps the program running.
    messages.Answer(MsgResult::Yes);
    // nullopt stands for a file dialog the user cancelled. Answering Yes alone must not end the
    // program, since the card would then be lost unsaved.
    dialogs.Answer(std::nullopt);
    Frame().SendCommand(ID_APP_EXIT);
    EXPECT_TRUE(Frame().isVisible());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].title, QStringLiteral("名前を付けて保存"));
    EXPECT_EQ(dialogs.Requests()[0].initialName, QStringLiteral("Newpost.pst"));
    EXPECT_EQ(dialogs.Requests()[0].initialFolder, startDir);

    // Saving writes the card where the user said.
    messages.Answer(MsgResult::Yes);
    dialogs.Answer(startDir + QStringLiteral("/mine.pst"));
    Frame().SendCommand(ID_APP_EXIT);
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(QFile::exists(startDir + QStringLiteral("/mine.pst")));
    // The card's title is the same as this file's name, so saving under the title would have
    // overwritten it. The contents are compared because a replaced file would still exist.
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("other card"));
}

TEST_F(MainFrameTest, AboutBox)
{
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(hagiro)"));
    // The label is looked up by its object name, so renaming it in the dialog breaks this test.
    // findChild gives null for an unknown name, hence the assertion before the text is read.
    auto* product = about.findChild<QLabel*>(QStringLiteral("productLine"));
    ASSERT_NE(product, nullptr);
    EXPECT_TRUE(product->text().contains(QStringLiteral("Version 2.9")));
}

}  // namespace
