#include "platform/HelpPage.h"

#include <QTextBrowser>
#include <QUrl>

#include <memory>

namespace {

const char* const kHelpWindowName = "hagiroHelp";
const QUrl kHelpPage(QStringLiteral("qrc:/help/index.html"));
constexpr int kHelpWidth = 640;
constexpr int kHelpHeight = 560;

QTextBrowser* CreateHelpWindow(QWidget* owner)
{
    auto help = std::make_unique<QTextBrowser>();
    help->setObjectName(QString::fromLatin1(kHelpWindowName));
    // Links that leave the page go to the desktop; the page's own anchors stay here.
    help->setOpenExternalLinks(true);
    help->setSource(kHelpPage);
    if (help->toPlainText().isEmpty())
        return nullptr;
    help->setWindowTitle(help->documentTitle());
    help->resize(kHelpWidth, kHelpHeight);
    // A window of its own (not drawn inside the owner), closed with the owner; without an owner it
    // goes when it is closed.
    help->setParent(owner, Qt::Window);
    if (!owner)
        help->setAttribute(Qt::WA_DeleteOnClose);
    return help.release();
}

}  // namespace

QTextBrowser* ShowHelpPage(QWidget* owner)
{
    QTextBrowser* help =
        owner ? owner->findChild<QTextBrowser*>(QString::fromLatin1(kHelpWindowName), Qt::FindDirectChildrenOnly)
              : nullptr;
    if (!help)
        help = CreateHelpWindow(owner);
    if (!help)
        return nullptr;
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}
