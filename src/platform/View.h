#pragma once
// What the document manager and the frames ask of a document's view widget. A view is a QWidget
// that also derives from View; it handles the commands of its window before its document does.

#include "platform/CommandTarget.h"

class Document;

class View : public CommandTarget {
public:
    explicit View(Document* document) : m_document(document) {}

    Document* GetDocument() const { return m_document; }

    // Once, after the document was made or opened and before the window is shown.
    virtual void OnInitialUpdate() {}
    // The document changed (UpdateAllViews).
    virtual void OnUpdate() {}
    // The view's frame became (or stopped being) the active window.
    virtual void OnActivateView(bool /*activate*/) {}

private:
    Document* m_document;
};
