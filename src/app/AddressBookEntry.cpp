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

namespace {

constexpr const char* kWindowName = "addressBook";

}  // namespace

void OpenAddressBook(QMdiArea& mdiArea)
{
    for (QMdiSubWindow* window : mdiArea.subWindowList()) {
        if (window->widget() && window->widget()->objectName() == QLatin1String(kWindowName)) {
            mdiArea.setActiveSubWindow(window);
            return;
        }
    }
    auto* book = new AddressBookWindow(DefaultAddressBookPath());
    book->setObjectName(QLatin1String(kWindowName));
    QMdiSubWindow* window = mdiArea.addSubWindow(book);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(book->windowTitle());
    window->resize(1000, 600);
    window->show();
}

void InstallAddressBookEntry(QMainWindow& frame, QMdiArea& mdiArea, const std::map<int, std::vector<QMenu*>>& menus)
{
    auto* action = new QAction(QStringLiteral("住所録..."), &frame);
    action->setObjectName(QStringLiteral("openAddressBook"));
    action->setIcon(frame.style()->standardIcon(QStyle::SP_FileDialogContentsView));
    action->setStatusTip(QStringLiteral("住所録を開きます"));
    action->setToolTip(QStringLiteral("住所録"));
    QObject::connect(action, &QAction::triggered, &frame, [&mdiArea] { OpenAddressBook(mdiArea); });
    for (const auto& [menuId, popups] : menus) {
        if (popups.empty())
            continue;
        // Before the last entry of the first popup (the exit command).
        QMenu* file = popups.front();
        const QList<QAction*> actions = file->actions();
        file->insertAction(actions.isEmpty() ? nullptr : actions.back(), action);
    }
    auto* toolBar = new QToolBar(QStringLiteral("住所録"), &frame);
    toolBar->setObjectName(QStringLiteral("addressBookToolBar"));
    toolBar->addAction(action);
    frame.addToolBar(Qt::TopToolBarArea, toolBar);
}
