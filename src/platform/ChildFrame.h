#pragma once
// A document window inside the main frame's MDI area: it holds the view (and whatever bars a
// subclass docks beside it), shows the document's title and runs the save prompt when the last
// window of a modified document closes.

#include "platform/CommandTarget.h"
#include "platform/Document.h"

#include <QMdiSubWindow>
#include <QPointer>

class View;
class QVBoxLayout;

class ChildFrame : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit ChildFrame(Document* document, QWidget* parent = nullptr);
    ~ChildFrame() override;

    Document* GetDocument() const { return m_document; }
    View* GetView() const { return m_view; }
    QWidget* GetViewWidget() const { return m_viewWidget; }

    // Puts the view above the bars docked at the bottom; called once by the document manager.
    void SetView(QWidget* viewWidget);
    // Called once after the view is in place: a subclass adds its bars here. False fails the window.
    virtual bool OnCreate() { return true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The layout of the frame's client area: the view first, bars below.
    QVBoxLayout* ClientLayout() const { return m_layout; }

private:
    void DetachFromDocument();

    QPointer<Document> m_document;
    View* m_view = nullptr;
    QWidget* m_viewWidget = nullptr;
    QVBoxLayout* m_layout = nullptr;
};
