#pragma once
// The document manager: the registered document types, the open documents, opening a path
// (an open path activates its window), the recent files, and closing everything at exit.

#include "platform/RecentFileList.h"

#include <QList>
#include <QObject>
#include <QMdiArea>
#include <QPointer>

#include <memory>
#include <vector>

class ChildFrame;
class DocTemplate;
class Document;
class QMdiArea;

class DocumentManager : public QObject {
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

    QList<Document*> Documents() const;
    ChildFrame* ActiveFrame() const;
    // Asks about every modified document; false when the user cancelled.
    bool SaveAllModified();
    void CloseAllDocuments();

    RecentFileList& RecentFiles() { return m_recent; }
    void AddToRecentFileList(const QString& path);

signals:
    void RecentFilesChanged();

private:
    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    QList<QPointer<Document>> m_documents;
    QPointer<QMdiArea> m_area;
    RecentFileList m_recent;
};
