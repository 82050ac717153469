// The card view's undo commands: the Edit menu's 元に戻す and やり直し on the session's history, and
// the view's edits recorded as steps of it.
#include "editor/CHagiroView.h"

#include "editor/CMojiStyleBar.h"
#include "platform/CommandIds.h"

namespace {

// The words of the Edit menu's two items, followed by what they would take back or make again.
constexpr const char* kUndoWord = "元に戻す";
constexpr const char* kRedoWord = "やり直し";

std::string MenuText(const char* word, const QString& what)
{
    return what.isEmpty() ? std::string(word) : std::string(word) + ": " + what.toStdString();
}

}  // namespace

void CHagiroView::RegisterHistoryCommands()
{
    CardUndoStack& undo = m_session->UndoStack();
    connect(m_session, &CardSession::HistoryStepped, this, [this] {
        if (m_session->StyleBar().shown)
            HideStyleBar();
    });
    OnCommand(
        ID_EDIT_UNDO, [&undo] { undo.Undo(); },
        [&undo](CmdUI& ui) {
            ui.Enable(undo.CanUndo());
            ui.SetText(MenuText(kUndoWord, undo.UndoText()));
        });
    OnCommand(
        ID_EDIT_REDO, [&undo] { undo.Redo(); },
        [&undo](CmdUI& ui) {
            ui.Enable(undo.CanRedo());
            ui.SetText(MenuText(kRedoWord, undo.RedoText()));
        });
}

void CHagiroView::RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId)
{
    m_session->RecordEdit(text, edit, mergeId);
}

void CHagiroView::CardChanged()
{
    m_session->MarkModified();
    m_session->RequestRepaint();
}
