/*
 * Filters a window's drag events, accepting those that carry usable files, and passes the dropped
 * local files to the receiver from the event loop.
 */
#include "app/FrameDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include "editor/DroppedFiles.h"

// The window becomes the parent, so the filter is deleted with it.
FrameDropTarget::FrameDropTarget(QWidget& window, Receiver receiver) : QObject(&window), m_receiver(std::move(receiver))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FrameDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() != nullptr && CarriesUsableFiles(*drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = drop->mimeData() != nullptr ? LocalFilesOf(*drop->mimeData()) : QStringList();
        if (files.isEmpty())
            return true;
        drop->acceptProposedAction();
        // Opened after the drop has returned: a message box must not hold the file manager's drag.
        QTimer::singleShot(0, this, [this, files] { m_receiver(files); });
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}
