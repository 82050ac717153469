#pragma once
// A document type: its resource ID (also the ID of its menu), its document string and the
// factories that make its document, child frame and view.

#include <QString>
#include <QStringList>

#include <functional>

class ChildFrame;
class Document;
class QWidget;

// What the documents of a type ask of the place that keeps them (the document manager).
class DocumentHome {
public:
    // Only paths of files that were really read or written belong here.
    virtual void AddToRecentFileList(const QString& path) = 0;
    // Where the save dialog starts for a document that has no file yet (empty: the current folder).
    virtual const QString& NewDocumentFolder() const = 0;

protected:
    ~DocumentHome() = default;
};

class DocTemplate {
public:
    // Fields of the document string, separated by line breaks.
    enum DocStringIndex { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

    using DocumentFactory = std::function<Document*()>;
    using FrameFactory = std::function<ChildFrame*(Document*)>;
    // The view widget must also derive from View.
    using ViewFactory = std::function<QWidget*(Document*)>;

    DocTemplate(int resourceId, const QString& docString, DocumentFactory document, FrameFactory frame,
                ViewFactory view);

    int ResourceId() const { return m_resourceId; }
    QString DocString(DocStringIndex index) const;
    // ".pst" and the like, from the document string.
    QString FilterExtension() const { return DocString(FilterExt); }
    bool MatchesExtension(const QString& path) const;

    Document* CreateDocument() const { return m_document(); }
    ChildFrame* CreateFrame(Document* document) const { return m_frame(document); }
    QWidget* CreateView(Document* document) const { return m_view(document); }

    DocumentHome* Home() const { return m_home; }
    void SetHome(DocumentHome* home) { m_home = home; }

private:
    int m_resourceId;
    QStringList m_fields;
    DocumentFactory m_document;
    FrameFactory m_frame;
    ViewFactory m_view;
    DocumentHome* m_home = nullptr;
};
