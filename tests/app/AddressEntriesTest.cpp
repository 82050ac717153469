// The address commands on the main window: 宛名面 beside 住所録 in the first menu of every menu
// set and on the address tool bar, opening the address-side window on the user's book with the
// options from the profile, and bringing it forward instead of opening a second one; 両面を印刷 in
// the card window's File menu after the print entries, opening the both-sides run there.
#include "AppFixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUndoStack>

#include "address/AddressStore.h"
#include "addressui/AddressBookWindow.h"
#include "addressui/AddressPrintRunDialog.h"
#include "addressui/AddressSideWindow.h"
#include "addressui/ContactForm.h"
#include "platform/CommandIds.h"

namespace {

// Adds a private data folder to the private profile of AppFixture, so that each test starts with
// an empty address book. The base class is constructed first, so dir already exists when the path
// is built, and savedData takes the old value before the body overwrites it.
class AddressEntriesTest : public AppFixture {
protected:
    AddressEntriesTest() : savedData(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", dir.path().toUtf8() + "/data");
    }
    ~AddressEntriesTest() override { qputenv("XDG_DATA_HOME", savedData); }

    // Looks an action up by its object name. The result is null when there is none, so a test that
    // is about the action itself checks it before use.
    QAction* Action(const char* name) { return Frame().findChild<QAction*>(QString::fromLatin1(name)); }
    // Each QMdiSubWindow only wraps the real window, so the type is tested on the inner widget.
    // The length of the list is what shows that a second window was not opened.
    QList<AddressSideWindow*> SideWindows()
    {
        QList<AddressSideWindow*> found;
        for (QMdiSubWindow* window : Windows())
            if (auto* side = qobject_cast<AddressSideWindow*>(window->widget()))
                found << side;
        return found;
    }

    // The address book window, opened from its menu entry.
    AddressBookWindow* OpenBookWindow()
    {
        // Returns the first address book window in creation order, or null when the command opened
        // none.
        Action("openAddressBook")->trigger();
        for (QMdiSubWindow* window : Windows())
            if (auto* book = qobject_cast<AddressBookWindow*>(window->widget()))
                return book;
        return nullptr;
    }

    QByteArray savedData;
};

TEST_F(AddressEntriesTest, AddressSideOpensFromTheMenuAndTheToolBarOnce)
{
    // The profile must be written before Start, which creates the application. CARD=1 is expected
    // back as the New Year card type and BOXES=1 as drawBoxes being on.
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n[ADDRESS]\r\nCARD=1\r\nBOXES=1\r\n");
    Start();
    QAction* side = Action("openAddressSide");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->text(), QStringLiteral("宛名面..."));
    // In the first menu, after 住所録 and before the last entry.
    const QList<QAction*> first = Frame().menuBar()->actions().front()->menu()->actions();
    const qsizetype at = first.indexOf(side);
    // indexOf gives -1 for a missing entry, so being above 0 proves both that the entry is there
    // and that first[at - 1] exists.
    ASSERT_GT(at, 0);
    EXPECT_EQ(first[at - 1], Action("openAddressBook"));
    EXPECT_LT(at, first.size() - 1);
    auto* toolBar = Frame().findChild<QToolBar*>(QStringLiteral("addressBookToolBar"));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->actions().contains(side));

    const qsizetype before = Windows().size();
    side->trigger();
    ASSERT_EQ(SideWindows().size(), 1);
    // Counting all windows as well shows that the command opened the address side and nothing
    // beside it.
    EXPECT_EQ(Windows().size(), before + 1);
    AddressSideWindow* window = SideWindows().front();
    EXPECT_EQ(Frame().MdiArea()->activeSubWindow()->widget(), window);
    EXPECT_EQ(window->Settings().layout.cardType, AddressCardType::NewYear) << "the options kept in the profile";
    EXPECT_TRUE(window->Settings().layout.drawBoxes);
    EXPECT_EQ(window->contactLabel()->text(), QStringLiteral("住所録に宛名がありません"));

    // Another window comes forward; the command brings the address side back, still one.
    Frame().MdiArea()->setActiveSubWindow(Windows().front());
    // A second trigger with the window already open must activate that same window. The pointer
    // comparison below would fail if it had been closed and replaced by a new one.
    side->trigger();
    EXPECT_EQ(SideWindows().size(), 1);
    EXPECT_EQ(Frame().MdiArea()->activeSubWindow()->widget(), window);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(AddressEntriesTest, BothSidesOpensTheRunOfTheCardWindowsCardInTheAddressSide)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    // The card window's File menu: after 印刷 and 印刷プレビュー.
    QAction* both = MenuAction(ID_PRINT_BOTH_SIDES);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->text(), QStringLiteral("両面を印刷..."));
    const QList<QAction*> file = Frame().menuBar()->actions().front()->menu()->actions();
    const qsizetype at = file.indexOf(both);
    ASSERT_GT(at, 0);
    EXPECT_EQ(file[at - 1], MenuAction(ID_FILE_PRINT_PREVIEW));

    QString title;
    bool sideButton = false;
    // SendCommand does not return while the modal dialog is up, so the dialog is inspected from
    // inside the callback. The findings are kept in title and sideButton and checked afterwards;
    // their starting values fail the checks if the callback never saw the right dialog.
    WithModal(
        [&](QWidget* modal) {
            title = modal->windowTitle();
            if (auto* run = qobject_cast<AddressPrintRunDialog*>(modal))
                sideButton = run->sideCheckButton()->isVisibleTo(run);
            // Without this the dialog would stay open and SendCommand would not return.
            modal->close();
        },
        [&] { EXPECT_TRUE(Frame().SendCommand(ID_PRINT_BOTH_SIDES)); });
    EXPECT_EQ(title, QStringLiteral("両面を印刷"));
    EXPECT_TRUE(sideButton);
    // The command opens the address side as well as the dialog, and that window stays after the
    // dialog is closed, now offering its own button for both sides.
    ASSERT_EQ(SideWindows().size(), 1);
    EXPECT_TRUE(SideWindows().front()->bothSidesButton()->isVisibleTo(SideWindows().front()));
}

TEST_F(AddressEntriesTest, AnOpenAddressSideFollowsTheChangesMadeInTheBook)
{
    Start();
    // The address side is opened while the book is still empty, so the name it shows later can
    // only come from following the change, not from reading the book on opening.
    Action("openAddressSide")->trigger();
    ASSERT_EQ(SideWindows().size(), 1);
    AddressSideWindow* side = SideWindows().front();
    EXPECT_EQ(side->contactLabel()->text(), QStringLiteral("住所録に宛名がありません"));

    AddressBookWindow* book = OpenBookWindow();
    ASSERT_NE(book, nullptr);
    Contact contact;
    contact.familyName = "宛名";
    contact.givenName = "花子";
    contact.postalCode = "1000001";
    contact.address1 = "東京都千代田区千代田1-1";
    // Filling the form alone stores nothing; SaveForm makes the change that the other window has
    // to notice. With one contact in the book the label must end in (1 / 1).
    book->Form()->SetContact(contact);
    book->SaveForm();
    const QString shown = side->contactLabel()->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("宛名 花子")) && shown.endsWith(QStringLiteral("(1 / 1)")))
        << shown.toStdString();

    // Undoing the save takes the contact out again, and the address side must follow that
    // direction too, back to its text for an empty book.
    book->UndoStack()->undo();
    EXPECT_EQ(side->contactLabel()->text(), QStringLiteral("住所録に宛名がありません"));
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(AddressEntriesTest, QuittingWithAnEditedContactAsksFirst)
{
    Start();
    AddressBookWindow* book = OpenBookWindow();
    ASSERT_NE(book, nullptr);
    auto* family = book->findChild<QLineEdit*>(QStringLiteral("familyName"));
    ASSERT_NE(family, nullptr);
    family->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("宛名"));
    QApplication::sendEvent(family, &typed);

    // The answer is queued before close, because the question is asked and answered inside that
    // call. Cancel has to make close return false and leave the typed text in place.
    messages.Answer(MsgResult::Cancel);
    EXPECT_FALSE(Frame().close());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("変更を保存しますか？"));
    EXPECT_EQ(family->text(), QStringLiteral("宛名")) << "stays, with the edit";

    messages.Answer(MsgResult::Yes);
    EXPECT_TRUE(Frame().close());
    std::vector<Contact> stored;
    StoreStatus status;
    // Reads the book through a separate read-only store at the default path, so the check sees
    // what was written to disk and not what the window still holds.
    auto store = AddressStore::Open(DefaultAddressBookPath(), BookAccess::ReadOnly, status);
    ASSERT_TRUE(store) << status.detail;
    ASSERT_TRUE(store->ReadAll(stored).Ok());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].familyName, "宛名") << "saved before quitting";
}

// On a netbook's screen both address windows open inside the main window's area, not cut off.
TEST_F(AddressEntriesTest, AddressWindowsOpenWithinTheMainWindow)
{
    Start();
    Frame().resize(1024, 600);
    // Lets the resize and the layout that follows it take effect before the windows open, so that
    // they are sized against the small area.
    QApplication::processEvents();
    Action("openAddressBook")->trigger();
    Action("openAddressSide")->trigger();
    const QRect area = Frame().MdiArea()->viewport()->rect();
    // Guards against the loop below passing merely because no windows opened. Windows of other
    // kinds are skipped there, as the limit is only claimed for the two address windows.
    ASSERT_GE(Windows().size(), 2);
    for (QMdiSubWindow* window : Windows()) {
        if (!qobject_cast<AddressBookWindow*>(window->widget()) && !qobject_cast<AddressSideWindow*>(window->widget()))
            continue;
        EXPECT_LE(window->width(), area.width()) << window->windowTitle().toStdString();
        EXPECT_LE(window->height(), area.height()) << window->windowTitle().toStdString();
    }
}

}  // namespace
