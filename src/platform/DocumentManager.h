#pragma once
// The document manager: the registered document types, the open documents, opening a path
// (an open path activates its window), the recent files, and closing everything at exit.

#include "platform/DocTemplate.h"
#include "platform/RecentFileList.h"

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class ChildFrame;
class Document;
class QMdiArea;

class DocumentManager : public QObject, public DocumentHome {
    Q_OBJECT
public:
    explicit DocumentManager(QObject* parent = nullptr);
    ~DocumentManager() override;

    void AddTemplate(std::unique_ptr<DocTemplate> docTemplate);
    const std::vector<std::unique_ptr<DocTemplate>>& Templates() const { return m_templates; }
    DocTemplate* TemplateById(int resourceId) const;
    // The type whose extension ends the path; the first type when none matches.
    DocTemplate* TemplateForPath(const QString& path) const;

    void SetMdiArea(QMdiArea* area) { m_area = area; }
    QMdiArea* MdiArea() const { return m_area; }

    // The path made absolute against the current folder; an open document with that path has its
    // first window activated and is returned. Otherwise a new document, window and view are made;
    // null when the document refuses the path.
    Document* OpenDocumentFile(const QString& path);
    // A new document of the type the name's extension selects, with no file: it goes by the name
    // until it is saved. A document made so that still goes by that name has its first window
    // activated and is returned instead. The document is made by make (its own OnNewDocument
    // without one). Null when the document refuses to be made.
    Document* OpenNewDocument(const QString& name, const std::function<bool(Document&)>& make = {});
    // Where the save dialog starts for a document that has no file yet (empty: the current folder).
    void SetNewDocumentFolder(const QString& folder) { m_newDocumentFolder = folder; }
    const QString& NewDocumentFolder() const override { return m_newDocumentFolder; }

    QList<Document*> Documents() const;
    ChildFrame* ActiveFrame() const;
    // Asks about every modified document; false when the user cancelled.
    bool SaveAllModified();
    void CloseAllDocuments();

    RecentFileList& RecentFiles() { return m_recent; }
    // Only paths of files that were really read or written belong here.
    void AddToRecentFileList(const QString& path) override;

    // One more window (frame and view) of an open document, shown; null when the frame refuses.
    ChildFrame* OpenNewWindow(Document* document);

signals:
    void RecentFilesChanged();

private:
    // A document of the type with its window and view, not shown yet; null when the window refuses.
    Document* CreateDocumentWindow(DocTemplate* docTemplate);
    // A frame holding a new view of the document, in the MDI area and not shown yet; null when
    // the frame refuses.
    ChildFrame* CreateWindow(Document* document);
    // The view's first update, then the window shown.
    static void ShowWindow(ChildFrame* frame);
    void ShowDocumentWindow(Document* document);
    void ActivateFirstWindow(Document* document);

    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    QList<QPointer<Document>> m_documents;
    QPointer<QMdiArea> m_area;
    RecentFileList m_recent;
    QString m_newDocumentFolder;
};
