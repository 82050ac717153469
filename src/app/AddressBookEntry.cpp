/*
 * Opens the address book and address-side windows in the MDI area and ties them together. No
 * pointers to them are kept: each window is looked up by its object name whenever it is needed, so
 * one the user has closed is simply not found. Signals from the book window reload the address
 * side or start a print run there, and the menu and tool bar actions lead to the same open
 * functions. The MDI area and the profile are captured by reference and must outlive these
 * connections.
 */
#include "app/AddressBookEntry.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

#include "address/AddressStore.h"
#include "addressui/AddressBookWindow.h"
#include "addressui/AddressSideWindow.h"
#include "editor/CHagiroView.h"
#include "output/AddressSenderData.h"
#include "platform/AddressMessages.h"
#include "platform/AppGlobals.h"
#include "platform/AppPrinter.h"
#include "platform/MessageService.h"

namespace {

// FindOpen recognises the windows by these names, so each must stay unique among the widgets in
// the MDI area.
constexpr const char* kBookWindowName = "addressBook";
constexpr const char* kSideWindowName = "addressSide";

QMdiSubWindow* FindOpen(QMdiArea& mdiArea, const char* name)
{
    // The name sits on the inner widget, not on the subwindow, and a subwindow may have no widget.
    for (QMdiSubWindow* window : mdiArea.subWindowList())
        if (window->widget() && window->widget()->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}

// The open window of that name, brought forward; null when there is none.
QWidget* ActivateOpen(QMdiArea& mdiArea, const char* name)
{
    QMdiSubWindow* window = FindOpen(mdiArea, name);
    if (window == nullptr)
        return nullptr;
    mdiArea.setActiveSubWindow(window);
    return window->widget();
}

// Sets the name that FindOpen looks for and hands the widget to the MDI area. As an example of the
// size limit, 1000 by 600 in an area of 800 by 700 gives a window of 800 by 600.
void AddToMdi(QMdiArea& mdiArea, QWidget* widget, const char* name, QSize size)
{
    widget->setObjectName(QLatin1String(name));
    QMdiSubWindow* window = mdiArea.addSubWindow(widget);
    // Closing destroys the window with its widget; otherwise it would stay in the list hidden, and
    // the next open command would find it instead of making a new one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(widget->windowTitle());
    // Never larger than the main window's area: on a small screen it would be cut off.
    window->resize(size.boundedTo(mdiArea.viewport()->size()));
    window->show();
}

QAction* AddressAction(QMainWindow& frame, const QString& text, const QString& tip, const char* name,
                       QStyle::StandardPixmap icon)
{
    // The dots go on the entry's text alone; the tool tip shows the plain name.
    auto* action = new QAction(text + QStringLiteral("..."), &frame);
    action->setObjectName(QLatin1String(name));
    action->setIcon(frame.style()->standardIcon(icon));
    action->setStatusTip(tip);
    action->setToolTip(text);
    return action;
}

// The card of the card window activated last, as printing takes it.
std::optional<OutputCard> ActiveCardOutput()
{
    // Gives null both when no view is active and when the active one is of another class.
    auto* view = dynamic_cast<CHagiroView*>(g_pActiveEditView);
    if (view == nullptr)
        return std::nullopt;
    return view->Output();
}

}  // namespace

void OpenAddressBook(QMdiArea& mdiArea, ProfileFile& profile)
{
    if (ActivateOpen(mdiArea, kBookWindowName))
        return;
    auto* book = new AddressBookWindow(DefaultAddressBookPath());
    // An open address side shows the book as it is now, not as it was when it opened.
    QObject::connect(book, &AddressBookWindow::BookChanged, &mdiArea, [&mdiArea] {
        // Looked up when the signal comes, since the address side may have been opened or closed
        // after the book.
        if (QMdiSubWindow* side = FindOpen(mdiArea, kSideWindowName))
            if (auto* window = qobject_cast<AddressSideWindow*>(side->widget()))
                window->Reload();
    });
    QObject::connect(book, &AddressBookWindow::PrintListRequested, &mdiArea,
                     [&mdiArea, &profile](YearFilter list, int year) {
                         // Opening can fail, with its own message, when the book cannot be read;
                         // the lookup that follows then finds no window and the print run is
                         // dropped.
                         OpenAddressSide(mdiArea, profile);
                         if (QMdiSubWindow* side = FindOpen(mdiArea, kSideWindowName))
                             if (auto* window = qobject_cast<AddressSideWindow*>(side->widget()))
                                 window->OpenPrintRun(list, year);
                     });
    AddToMdi(mdiArea, book, kBookWindowName, QSize(1000, 600));
}

bool AddressBookMayClose(QMdiArea& mdiArea)
{
    QMdiSubWindow* window = FindOpen(mdiArea, kBookWindowName);
    auto* book = window ? qobject_cast<AddressBookWindow*>(window->widget()) : nullptr;
    // No open book window means no edit to ask about, so the program may quit.
    if (book == nullptr)
        return true;
    // Brought forward first, so the user sees the contact the question is about.
    mdiArea.setActiveSubWindow(window);
    return book->MayLeaveEdit();
}

void OpenAddressSide(QMdiArea& mdiArea, ProfileFile& profile)
{
    // With no open window ActivateOpen gives null, which the cast passes on, and a new window is
    // made below.
    if (auto* open = qobject_cast<AddressSideWindow*>(ActivateOpen(mdiArea, kSideWindowName))) {
        open->Reload();
        return;
    }
    StoreStatus status;
    // Opened before the window is made, so a failure leaves just the message and no empty window.
    // A missing book is created.
    std::unique_ptr<AddressStore> store =
        AddressStore::Open(DefaultAddressBookPath(), BookAccess::CreateIfMissing, status);
    if (!store) {
        ShowMessage(StoreErrorText(status), QStringLiteral("宛名面"), MsgIcon::Error, MsgButtons::Ok, mdiArea.window());
        return;
    }
    // The window takes over the store but keeps a plain pointer to the profile, which must live
    // longer than the window.
    auto* side = new AddressSideWindow(std::move(store), AddressSenderOf(g_SenderData),
                                       LoadAddressSideSettings(profile), &profile, AppPrinter());
    // Given as a function, so the window can ask for the card that is active at that time rather
    // than now.
    side->SetPictureSideSource(ActiveCardOutput);
    AddToMdi(mdiArea, side, kSideWindowName, QSize(760, 640));
}

void OpenBothSidesRun(QMdiArea& mdiArea, ProfileFile& profile)
{
    // Taken before anything opens: without an active card the command does nothing at all.
    const std::optional<OutputCard> picture = ActiveCardOutput();
    if (!picture)
        return;
    OpenAddressSide(mdiArea, profile);
    if (QMdiSubWindow* side = FindOpen(mdiArea, kSideWindowName))
        if (auto* window = qobject_cast<AddressSideWindow*>(side->widget()))
            window->OpenBothSidesRun(*picture);
}

void InstallAddressEntries(QMainWindow& frame, QMdiArea& mdiArea, const std::map<int, std::vector<QMenu*>>& menus,
                           ProfileFile& profile)
{
    QAction* book = AddressAction(frame, QStringLiteral("住所録"), QStringLiteral("住所録を開きます"),
                                  "openAddressBook", QStyle::SP_FileDialogContentsView);
    QObject::connect(book, &QAction::triggered, &frame, [&mdiArea, &profile] { OpenAddressBook(mdiArea, profile); });
    QAction* side = AddressAction(frame, QStringLiteral("宛名面"),
                                  QStringLiteral("住所録の宛名をはがきの宛名面に配置して印刷します"), "openAddressSide",
                                  QStyle::SP_FileDialogDetailedView);
    QObject::connect(side, &QAction::triggered, &frame, [&mdiArea, &profile] { OpenAddressSide(mdiArea, profile); });
    // The same two actions go into each menu set and the tool bar, so a change to an action shows
    // in every place.
    for (const auto& [menuId, popups] : menus) {
        if (popups.empty())
            continue;
        // Before the last entry of the first popup (the exit command).
        QMenu* file = popups.front();
        const QList<QAction*> actions = file->actions();
        // insertAction with null appends, which covers an empty popup. Otherwise both go before
        // the last entry, the book first: A, B, exit becomes A, B, book, side, exit.
        QAction* exit = actions.isEmpty() ? nullptr : actions.back();
        file->insertAction(exit, book);
        file->insertAction(exit, side);
    }
    auto* toolBar = new QToolBar(QStringLiteral("住所録"), &frame);
    // QMainWindow tells tool bars apart by object name when it saves and restores their layout.
    toolBar->setObjectName(QStringLiteral("addressBookToolBar"));
    toolBar->addAction(book);
    toolBar->addAction(side);
    frame.addToolBar(Qt::TopToolBarArea, toolBar);
}
