/*
 * Ties a window to its document: the constructor registers the frame and connects the document's
 * signals to title, modified mark, view update and closing. Closing the last frame first lets the
 * document offer to save, and an accepted close or the destructor takes the frame off the
 * document's list.
 */
#include "platform/ChildFrame.h"

#include "platform/Document.h"
#include "platform/View.h"

#include <QCloseEvent>
#include <QVBoxLayout>

ChildFrame::ChildFrame(Document* document, QWidget* parent) : QMdiSubWindow(parent), m_document(document)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* client = new QWidget(this);
    m_layout = new QVBoxLayout(client);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setWidget(client);
    if (document) {
        document->AddFrame(this);
        setWindowTitle(document->Title());
        setWindowModified(document->IsModified());
        connect(document, &Document::TitleChanged, this, &QWidget::setWindowTitle);
        // A title with the mark's place ([*]) shows * while the document is modified.
        connect(document, &Document::ModifiedChanged, this, &QWidget::setWindowModified);
        connect(document, &Document::ViewsToUpdate, this, [this] {
            if (m_view)
                m_view->OnUpdate();
        });
        connect(document, &Document::WindowsToClose, this, &QWidget::close);
    }
}

ChildFrame::~ChildFrame()
{
    DetachFromDocument();
}

void ChildFrame::SetView(QWidget* viewWidget)
{
    m_viewWidget = viewWidget;
    // A widget that is not a View leaves m_view null, which is why the update connection tests it.
    m_view = dynamic_cast<View*>(viewWidget);
    m_layout->insertWidget(0, viewWidget, 1);
}

void ChildFrame::closeEvent(QCloseEvent* event)
{
    Document* document = m_document.data();
    // Only the last frame asks about saving; with two frames open, one closes without a question.
    // A document already closing is not asked again.
    const bool lastWindow = document && !document->IsClosing() && document->Frames().size() == 1;
    if (lastWindow && !document->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // WA_DeleteOnClose deletes the window later, so it leaves the document's list now; otherwise
    // the next frame to close would not count as the last.
    if (event->isAccepted())
        DetachFromDocument();
}

void ChildFrame::DetachFromDocument()
{
    if (Document* document = m_document.data()) {
        // Cleared first, so that the destructor's call after a close finds no document and does
        // nothing.
        m_document = nullptr;
        disconnect(document, nullptr, this, nullptr);
        document->RemoveFrame(this);
    }
}
