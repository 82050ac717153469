// Files that reach the application from the desktop: named on the command line, handed over by a
// later start, or dropped on the main window or a card.
#include "app/CHagiroApp.h"
#include "app/CMainFrame.h"
#include "editor/CHagiroView.h"
#include "editor/DroppedFiles.h"
#include "platform/ChildFrame.h"
#include "platform/CommandIds.h"
#include "platform/Document.h"

namespace {

CHagiroView* CardViewOf(Document* document)
{
    if (document == nullptr || document->Frames().isEmpty())
        return nullptr;
    return qobject_cast<CHagiroView*>(document->Frames().first()->GetViewWidget());
}

}  // namespace

void CHagiroApp::OpenFromDesktop(const QStringList& files)
{
    const DroppedFiles sorted = SortDroppedFiles(files);
    for (const QString& card : sorted.cards) {
        OpenDocumentFile(card);
    }
    if (!sorted.pictures.isEmpty() || !sorted.texts.isEmpty()) {
        Document* target = m_startupCard && !m_startupCard->IsModified() ? m_startupCard.data() : nullptr;
        if (target == nullptr) {
            target = m_documents->OpenNewDocument(QStringLiteral("NewTpst.pst"));
        }
        if (CHagiroView* view = CardViewOf(target))
            view->PlaceFiles(sorted.pictures, sorted.texts, std::nullopt);
    }
    m_startupCard.clear();
    SendToMainFrame(ID_WINDOW_TILE_VERT);
    if (m_pMainWnd) {
        m_pMainWnd->raise();
        m_pMainWnd->activateWindow();
    }
}
