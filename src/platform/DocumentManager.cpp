/*
 * Keeps the registered document types and the open documents, and builds a document together with
 * its frame and view. Opening first looks for a live document to activate; otherwise it picks a
 * type by extension, creates the window hidden, lets the document load and only then shows it. The
 * manager is the Qt parent of its documents, while weak pointers in m_documents let them delete
 * themselves. An MDI area must be set before anything can be opened.
 */
#include "platform/DocumentManager.h"

#include "platform/ChildFrame.h"
#include "platform/CommandIds.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/View.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>

DocumentManager::DocumentManager(QObject* parent) : QObject(parent), m_recent(kRecentFileCount)
{}

DocumentManager::~DocumentManager() = default;

void DocumentManager::AddTemplate(std::unique_ptr<DocTemplate> docTemplate)
{
    // The manager is the template's home, through which SetPathName reports recent files and the
    // save dialog finds its first folder.
    docTemplate->SetHome(this);
    m_templates.push_back(std::move(docTemplate));
}

DocTemplate* DocumentManager::TemplateById(int resourceId) const
{
    for (const auto& docTemplate : m_templates)
        if (docTemplate->ResourceId() == resourceId)
            return docTemplate.get();
    return nullptr;
}

DocTemplate* DocumentManager::TemplateForPath(const QString& path) const
{
    for (const auto& docTemplate : m_templates)
        if (docTemplate->MatchesExtension(path))
            return docTemplate.get();
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

Document* DocumentManager::OpenDocumentFile(const QString& path)
{
    // Relative and dotted spellings must come out alike for the comparison below: in /home/a,
    // "b/../x.pst" becomes "/home/a/x.pst".
    const QString fullPath = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    for (Document* document : Documents()) {
        // A closing document stays in the list until the event loop deletes it, so it must be
        // passed over, or the caller would get one about to vanish.
        if (document->PathName() == fullPath && !document->IsClosing()) {
            ActivateFirstWindow(document);
            return document;
        }
    }
    Document* document = CreateDocumentWindow(TemplateForPath(fullPath));
    if (!document)
        return nullptr;
    if (!document->OnOpenDocument(fullPath)) {
        // The frame already exists, though hidden, so a refused load has to close it along with
        // the document.
        document->OnCloseDocument();
        return nullptr;
    }
    // A path that names no readable file was not read: nothing to come back to.
    const QFileInfo file(fullPath);
    document->SetPathName(fullPath, file.isFile() && file.isReadable());
    ShowDocumentWindow(document);
    return document;
}

Document* DocumentManager::OpenNewDocument(const QString& name, const std::function<bool(Document&)>& make)
{
    for (Document* open : Documents()) {
        // Both names are compared because the new name survives a save: once "Newpost.pst" is
        // saved as "a.pst", ProposedFileName gives "a.pst" and a fresh document is made.
        if (open->NewDocumentName() == name && open->ProposedFileName() == name && !open->IsClosing()) {
            ActivateFirstWindow(open);
            return open;
        }
    }
    Document* document = CreateDocumentWindow(TemplateForPath(name));
    if (!document)
        return nullptr;
    // The name is set before the document is made, so that make or OnNewDocument can already read
    // it.
    document->SetNewDocumentName(name);
    if (!(make ? make(*document) : document->OnNewDocument())) {
        document->OnCloseDocument();
        return nullptr;
    }
    ShowDocumentWindow(document);
    return document;
}

Document* DocumentManager::CreateDocumentWindow(DocTemplate* docTemplate)
{
    if (!docTemplate || !m_area)
        return nullptr;
    Document* document = docTemplate->CreateDocument();
    // CreateDocument returns a bare pointer; from here the manager owns the document as its
    // QObject parent.
    document->setParent(this);
    document->SetTemplate(docTemplate);
    m_documents.append(document);
    return CreateWindow(document) ? document : nullptr;
}

ChildFrame* DocumentManager::CreateWindow(Document* document)
{
    const DocTemplate* docTemplate = document->Template();
    ChildFrame* frame = docTemplate->CreateFrame(document);
    frame->SetView(docTemplate->CreateView(document));
    if (!frame->OnCreate()) {
        // The frame has not joined the MDI area yet, so it must be deleted here by hand.
        delete frame;
        return nullptr;
    }
    m_area->addSubWindow(frame);
    return frame;
}

void DocumentManager::ShowWindow(ChildFrame* frame)
{
    // The first update comes after loading and before show, so the view can set itself up from the
    // document's content before it appears.
    if (View* view = frame->GetView())
        view->OnInitialUpdate();
    frame->show();
}

ChildFrame* DocumentManager::OpenNewWindow(Document* document)
{
    if (!document || !document->Template() || !m_area)
        return nullptr;
    ChildFrame* frame = CreateWindow(document);
    if (frame)
        ShowWindow(frame);
    return frame;
}

void DocumentManager::ActivateFirstWindow(Document* document)
{
    if (!document->Frames().isEmpty() && m_area)
        m_area->setActiveSubWindow(document->Frames().front());
}

void DocumentManager::ShowDocumentWindow(Document* document)
{
    // Relies on the frame having been registered with AddFrame during its creation; front() on an
    // empty list is not allowed.
    ChildFrame* frame = document->Frames().front();
    ShowWindow(frame);
    m_area->setActiveSubWindow(frame);
}

QList<Document*> DocumentManager::Documents() const
{
    // Builds a separate list without the entries whose document is gone, so callers can close
    // documents while they walk through it.
    QList<Document*> open;
    for (const QPointer<Document>& document : m_documents)
        if (document)
            open.append(document.data());
    return open;
}

ChildFrame* DocumentManager::ActiveFrame() const
{
    return m_area ? qobject_cast<ChildFrame*>(m_area->activeSubWindow()) : nullptr;
}

bool DocumentManager::SaveAllModified()
{
    // Stops at the first Cancel or failed save; documents saved before that stay saved.
    for (Document* document : Documents())
        if (!document->IsClosing() && !document->SaveModified())
            return false;
    return true;
}

void DocumentManager::CloseAllDocuments()
{
    // Calls no SaveModified, so unsaved changes must be settled through SaveAllModified
    // beforehand.
    for (Document* document : Documents())
        document->OnCloseDocument();
}

void DocumentManager::AddToRecentFileList(const QString& path)
{
    // The browsers open pseudo-paths such as "*.bmp"; they name no file to come back to.
    if (path.contains(QLatin1Char('*')))
        return;
    m_recent.Add(path);
    emit RecentFilesChanged();
}
