#pragma once
// Files dragged from the file manager onto the main window outside a card (its MDI area, its
// bars, a browser): the window takes them when any can be opened or placed, and hands them on.

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

class FrameDropTarget : public QObject {
    Q_OBJECT
public:
    using Receiver = std::function<void(const QStringList& files)>;
    // Watches window's drag events; receiver gets the dropped local files after the drop.
    FrameDropTarget(QWidget& window, Receiver receiver);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Receiver m_receiver;
};
