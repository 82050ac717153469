#pragma once
// The document side of the document/view model: path and title, the modified flag, the views,
// the save prompt, saving and closing. Subclasses override the open and save operations.

#include "platform/CommandTarget.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class ChildFrame;
class DocTemplate;

class Document : public QObject, public CommandTarget {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    // Reads (or makes) the document for the full path; false leaves no window behind.
    virtual bool OnOpenDocument(const QString& path);
    // Makes a new document that has no file yet; false leaves no window behind.
    virtual bool OnNewDocument();
    // Writes the document to the path; the base writes nothing and succeeds.
    virtual bool OnSaveDocument(const QString& path);
    // Asks whether to save a modified document: Yes saves (false when saving fails), No
    // discards, Cancel returns false.
    virtual bool SaveModified();
    // Closes every window of the document; the document is deleted afterwards.
    virtual void OnCloseDocument();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);
    const QString& PathName() const { return m_pathName; }
    // Records the path, makes its file name the title and adds it to the recent files.
    void SetPathName(const QString& path, bool addToRecent = true);
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title);
    // A document without a file goes by a name ("Newpost.pst") until the user chooses a file: it is
    // its first title, what the save question names and what the save dialog proposes.
    void SetNewDocumentName(const QString& name);
    const QString& NewDocumentName() const { return m_newName; }
    // The file name a save proposes: the file's own name, else the new document's name, else the title.
    QString ProposedFileName() const;

    void UpdateAllViews();

    DocTemplate* Template() const { return m_template; }
    void SetTemplate(DocTemplate* docTemplate) { m_template = docTemplate; }
    const QList<ChildFrame*>& Frames() const { return m_frames; }
    void AddFrame(ChildFrame* frame);
    void RemoveFrame(ChildFrame* frame);
    bool IsClosing() const { return m_closing; }

    // Save and Save As: without a path (or with Save As) the save dialog asks for one first. A
    // document without a file is offered its name in the folder for new documents.
    bool DoSave(const QString& path, bool replacePath = true);
    bool DoFileSave();

    // A check box the save dialog shows for this kind of document (its text and first state);
    // none by default. The state the user left it in is handed over before the document is saved.
    struct SaveOption {
        QString text;
        bool checked = false;
    };
    virtual std::optional<SaveOption> SaveDialogOption() const { return std::nullopt; }
    virtual void SaveDialogOptionChosen(bool) {}

    // The framework's messages for a document that cannot be read or written.
    enum class LoadFailure { NotFound, CannotRead, BadFormat };
    static void ReportLoadFailure(const QString& path, LoadFailure failure);
    static void ReportSaveFailure(const QString& path);
    // The overwrite question for a file that exists; true when the user answered Yes.
    static bool ConfirmOverwrite(const QString& path);

signals:
    // UpdateAllViews: first every window's view, then whoever else follows the document.
    void ViewsToUpdate();
    void Updated();
    // The document is closing: every window of it closes.
    void WindowsToClose();
    void TitleChanged(const QString& title);
    void ModifiedChanged(bool modified);

private:
    void RegisterFileCommands();
    // The path the user chose in the save dialog, or nothing when cancelled.
    // optionChecked: the state of the document's save option, when it has one.
    std::optional<QString> AskSavePath(bool& optionChecked) const;

    QString m_pathName;
    QString m_title;
    QString m_newName;
    bool m_modified = false;
    bool m_closing = false;
    DocTemplate* m_template = nullptr;
    QList<ChildFrame*> m_frames;
};
