/*
 * Carries a document through opening, change tracking, saving and closing. The close command asks
 * through SaveModified first; a Yes there and the save commands lead to DoSave, which settles the
 * path, calls the virtual OnSaveDocument and then records the path. Windows come and go through
 * AddFrame and RemoveFrame, and either OnCloseDocument or the loss of the last window sets
 * m_closing and schedules the deletion.
 */
#include "platform/Document.h"

#include "platform/CommandIds.h"
#include "platform/DocTemplate.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"

#include <QFileInfo>

Document::Document(QObject* parent) : QObject(parent)
{
    RegisterFileCommands();
}

Document::~Document() = default;

void Document::RegisterFileCommands()
{
    // A cancelled question or a failed save makes SaveModified false, and the document stays open.
    OnCommand(ID_FILE_CLOSE, [this] {
        if (SaveModified())
            OnCloseDocument();
    });
    OnCommand(ID_FILE_SAVE, [this] { DoFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this] { DoSave(QString()); });
}

bool Document::OnOpenDocument(const QString&)
{
    return true;
}

bool Document::OnNewDocument()
{
    return true;
}

bool Document::OnSaveDocument(const QString&)
{
    // DoSave does not clear the flag itself, so an override that writes the file must do it, or
    // SaveModified will ask again.
    SetModifiedFlag(false);
    return true;
}

bool Document::SaveModified()
{
    if (!m_modified)
        return true;
    const QString name = m_pathName.isEmpty() ? ProposedFileName() : m_pathName;
    switch (
        AfxMessage(QStringLiteral("%1 への変更を保存しますか?").arg(name), MsgIcon::Warning, MsgButtons::YesNoCancel)) {
    case MsgResult::Cancel: return false;
    case MsgResult::No: return true;
    // Yes counts as success only if the save goes through: cancelling the save dialog also returns
    // false here.
    default: return DoFileSave();
    }
}

void Document::OnCloseDocument()
{
    if (m_closing)
        return;
    // Set before the signal, so that windows calling RemoveFrame while they close leave the
    // deletion to this method.
    m_closing = true;
    emit WindowsToClose();
    // Deletion waits for the event loop, so callers up the stack may still touch the document;
    // until then IsClosing marks it.
    deleteLater();
}

void Document::SetModifiedFlag(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}

void Document::SetPathName(const QString& path, bool addToRecent)
{
    // Stored absolute, because DocumentManager compares this text with full paths to find a
    // document that is already open.
    m_pathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(m_pathName).fileName());
    if (addToRecent && m_template && m_template->Home())
        m_template->Home()->AddToRecentFileList(m_pathName);
}

void Document::SetTitle(const QString& title)
{
    m_title = title;
    emit TitleChanged(title);
}

void Document::SetNewDocumentName(const QString& name)
{
    m_newName = name;
    SetTitle(name);
}

QString Document::ProposedFileName() const
{
    if (!m_pathName.isEmpty())
        return QFileInfo(m_pathName).fileName();
    return m_newName.isEmpty() ? m_title : m_newName;
}

void Document::UpdateAllViews()
{
    emit ViewsToUpdate();
    emit Updated();
}

void Document::AddFrame(ChildFrame* frame)
{
    m_frames.append(frame);
}

void Document::RemoveFrame(ChildFrame* frame)
{
    m_frames.removeAll(frame);
    // The last window of a document takes the document with it.
    if (m_frames.isEmpty() && !m_closing) {
        // Skipped when OnCloseDocument is already running, which schedules the deletion itself.
        m_closing = true;
        deleteLater();
    }
}

bool Document::DoFileSave()
{
    // A read-only file goes through the save dialog, which asks before replacing it as it asks for
    // any existing file. Its write bits decide, not access(): the administrator may write anything.
    const QFileInfo file(m_pathName);
    constexpr QFile::Permissions kWriteBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // An empty path counts as writable only to be passed on, and DoSave then asks for one. A
    // recorded file that has since vanished is written again under its old path without a
    // question.
    const bool writable =
        m_pathName.isEmpty() || !file.exists() || (file.isWritable() && (file.permissions() & kWriteBits));
    return DoSave(writable ? m_pathName : QString());
}

bool Document::DoSave(const QString& path, bool replacePath)
{
    QString target = path;
    if (target.isEmpty()) {
        bool optionChecked = false;
        auto chosen = AskSavePath(optionChecked);
        if (!chosen)
            return false;
        target = *chosen;
        // The option is handed over before OnSaveDocument runs, so the write can depend on it.
        if (SaveDialogOption())
            SaveDialogOptionChosen(optionChecked);
    }
    // A failed write returns before SetPathName, so the document keeps its former path and title.
    if (!OnSaveDocument(target))
        return false;
    if (replacePath)
        SetPathName(target);
    return true;
}

std::optional<QString> Document::AskSavePath(bool& optionChecked) const
{
    const QString extension = m_template ? m_template->FilterExtension() : QString();
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("名前を付けて保存");
    if (m_template)
        request.filter = m_template->DocString(DocTemplate::FilterName) + QLatin1Char('|') + QLatin1Char('*') +
                         extension + QStringLiteral("||");
    // The extension carries its dot and the dialog wants none: ".pst" becomes "pst", and an empty
    // extension stays empty.
    request.defaultSuffix = extension.mid(1);
    request.initialName = ProposedFileName();
    if (!m_pathName.isEmpty())
        request.initialFolder = QFileInfo(m_pathName).absolutePath();
    else if (m_template && m_template->Home())
        request.initialFolder = m_template->Home()->NewDocumentFolder();
    if (const std::optional<SaveOption> option = SaveDialogOption()) {
        request.optionText = option->text;
        request.optionChecked = option->checked;
    }

    for (;;) {
        auto chosen = FileDialogService::Instance().AskWithOption(request, optionChecked, nullptr);
        if (!chosen)
            return std::nullopt;
        // A typed suffix is kept even if it differs from the type's extension; only a bare name is
        // extended, such as "notes" to "notes.pst".
        if (extension.isEmpty() || !QFileInfo(*chosen).suffix().isEmpty())
            return chosen;
        // The dialog asked about the name as typed; with the extension it may name another file.
        const QString target = *chosen + extension;
        if (!QFileInfo::exists(target) || ConfirmOverwrite(target))
            return target;
        // After a No the dialog opens again on the extended name and its folder, with the check
        // box as the user left it.
        request.initialName = QFileInfo(target).fileName();
        request.initialFolder = QFileInfo(target).absolutePath();
        request.optionChecked = optionChecked;
    }
}

bool Document::ConfirmOverwrite(const QString& path)
{
    return AfxMessage(QStringLiteral("%1 は既に存在します。\n上書きしますか?").arg(path), MsgIcon::Warning,
                      MsgButtons::YesNo) == MsgResult::Yes;
}

void Document::ReportLoadFailure(const QString& path, LoadFailure failure)
{
    QString text;
    switch (failure) {
    case LoadFailure::NotFound: text = QStringLiteral("%1\nファイルが見つかりません。").arg(path); break;
    case LoadFailure::CannotRead: text = QStringLiteral("%1\nファイルを開けません。").arg(path); break;
    case LoadFailure::BadFormat: text = QStringLiteral("予期しないファイル形式です。"); break;
    }
    AfxMessage(text, MsgIcon::Warning);
}

void Document::ReportSaveFailure(const QString& path)
{
    AfxMessage(QStringLiteral("%1\nファイルに書き込めません。").arg(path), MsgIcon::Warning);
}
