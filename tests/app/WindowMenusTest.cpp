// Every window leaves the user a way to make, open and quit: the file and window menus with only
// a browser or only the address book open, the recent cards in every file menu, and an Edit menu
// that fits a laptop's screen.
#include "AppFixture.h"

#include "app/AddressBookEntry.h"
#include "app/MenuResources.h"
#include "platform/CommandIds.h"

#include <QMenu>
#include <QToolBar>

namespace {

using WindowMenusTest = AppFixture;

QStringList PopupTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QMenu* menu : frame.CurrentMenus())
        titles << menu->title();
    return titles;
}

QMenu* Popup(CMainFrame& frame, const QString& title)
{
    for (QMenu* menu : frame.CurrentMenus())
        if (menu->title() == title)
            return menu;
    return nullptr;
}

// The numbered recent entries the menu shows once opened.
QStringList RecentEntries(QMenu* menu)
{
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->text().startsWith(QLatin1Char('&')) && action->text().at(1).isDigit())
            entries << action->text();
    return entries;
}

const QString kFile = QStringLiteral("ﾌｧｲﾙ(&F)");
const QString kWindow = QStringLiteral("ｳｨﾝﾄﾞｳ(&W)");

}  // namespace

TEST_F(WindowMenusTest, TheEditMenuFitsA768PixelScreenWithTheSameEntries)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    QMenu* edit = Frame().CurrentMenus()[1];
    EXPECT_LT(edit->sizeHint().height(), 768 - 60);  // room for the title and menu bars
    // The picture operations wait in a submenu of their own, their texts as they were, and so
    // does the pictures' order.
    QStringList submenus;
    QMenu* pictures = nullptr;
    for (QAction* action : edit->actions())
        if (action->menu() != nullptr) {
            submenus << action->menu()->title();
            if (action->menu()->title() == QStringLiteral("画像の加工"))
                pictures = action->menu();
        }
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(submenus, (QStringList{QStringLiteral("画像の加工"), QStringLiteral("重なり順")}));
    QStringList texts;
    for (QAction* action : pictures->actions())
        texts << action->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("画像　セピア化")));
    EXPECT_TRUE(MenuAction(ID_TOOL_GRADATION)->isEnabled());
}

TEST_F(WindowMenusTest, RecentCardsInEveryFileMenuAndAMissingOneLeavesTheList)
{
    Start();  // a card, the image browser and the text browser
    const QString saved = startDir + QStringLiteral("/年賀状2027.pst");
    dialogs.Answer(saved);
    Frame().MdiArea()->setActiveSubWindow(Windows()[2]);
    Frame().SendCommand(ID_FILE_SAVE_AS);
    ASSERT_TRUE(QFile::exists(saved));
    const QString entry = QStringLiteral("&1 ") + saved;
    EXPECT_EQ(RecentEntries(Frame().CurrentMenus().front()), QStringList{entry});

    // The browsers gain a file menu after their own, with the same list.
    Frame().MdiArea()->setActiveSubWindow(Windows()[0]);
    EXPECT_EQ(PopupTitles(Frame()).back(), kFile);
    ASSERT_NE(Popup(Frame(), kFile), nullptr);
    EXPECT_EQ(RecentEntries(Popup(Frame(), kFile)), QStringList{entry});
    for (int id : {ID_NEW_VERTICAL_CARD, ID_NEW_HORIZONTAL_CARD, ID_NEW_FROM_TEMPLATE, ID_FILE_OPEN, ID_APP_EXIT})
        EXPECT_TRUE(MenuAction(id)->isEnabled()) << id;
    // The gallery is also a button, the first on the address book's tool bar.
    auto* addressBar = Frame().findChild<QToolBar*>(QStringLiteral("addressBookToolBar"));
    ASSERT_NE(addressBar, nullptr);
    ASSERT_FALSE(addressBar->actions().isEmpty());
    EXPECT_EQ(addressBar->actions().front()->objectName(), QStringLiteral("newFromTemplate"));

    // A card deleted since: choosing it says so and takes it off the list.
    ASSERT_TRUE(QFile::remove(saved));
    for (QAction* action : Popup(Frame(), kFile)->actions())
        if (action->text() == entry)
            action->trigger();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].request.text.contains(saved));
    EXPECT_TRUE(app->Documents().RecentFiles().Entries().isEmpty());
    EXPECT_EQ(Windows().size(), 3);
}

TEST_F(WindowMenusTest, WithOnlyABrowserOrOnlyTheAddressBookOpenFileAndWindowMenusRemain)
{
    Start();
    Windows()[2]->close();  // the card
    Windows()[1]->close();  // the text browser
    Flush();
    ASSERT_EQ(Windows().size(), 1);
    Frame().MdiArea()->setActiveSubWindow(Windows()[0]);
    EXPECT_TRUE(PopupTitles(Frame()).contains(kFile));
    EXPECT_TRUE(PopupTitles(Frame()).contains(kWindow));
    Windows()[0]->close();
    Flush();

    OpenAddressBook(*Frame().MdiArea(), app->Profile());
    ASSERT_EQ(Windows().size(), 1);
    Frame().MdiArea()->setActiveSubWindow(Windows()[0]);
    EXPECT_EQ(Frame().CurrentMenuId(), IDR_OWNWINDOWS);
    EXPECT_EQ(PopupTitles(Frame()).front(), kFile);
    EXPECT_TRUE(PopupTitles(Frame()).contains(kWindow));
    QMenu* window = Popup(Frame(), kWindow);
    emit window->aboutToShow();
    bool listed = false;
    for (QAction* action : window->actions())
        listed = listed || action->text().contains(Windows()[0]->windowTitle());
    EXPECT_TRUE(listed);
    EXPECT_TRUE(MenuAction(ID_NEW_VERTICAL_CARD)->isEnabled());
}
