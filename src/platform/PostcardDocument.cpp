/*
 * Joins the card's records to the document framework: opening and saving go through m_card, whose
 * error text is shown in a warning box. Each row of the tool table becomes a command that sets the
 * card's mode and a check mark that reads it back.
 */
#include "platform/PostcardDocument.h"

#include "platform/AppGlobals.h"
#include "platform/MessageService.h"

PostcardDocument::PostcardDocument(QObject* parent) : Document(parent) { RegisterToolCommands(); }

void PostcardDocument::RegisterToolCommands()
{
    for (const ToolCommand& tool : kToolCommands) {
        const int mode = tool.mode;
        OnCommand(tool.commandId, [this, mode] { SetToolMode(mode); },
                  [this, mode](CmdUI& ui) { ui.SetCheck(m_card.m_nToolMode == mode); });
    }
}

bool PostcardDocument::OnOpenDocument(const QString& path)
{
    std::string error;
    m_card.OnOpenDocument(path.toStdString(), g_nNewCardKind, g_SenderData, error);
    // The text decides whether to warn; the document opens either way.
    if (!error.empty())
        AfxMessage(QString::fromStdString(error), MsgIcon::Warning);
    return true;
}

bool PostcardDocument::OnSaveDocument(const QString& path)
{
    std::string error;
    if (!m_card.WriteFile(path.toStdString(), error)) {
        AfxMessage(QString::fromStdString(error), MsgIcon::Warning);
        // The modified flag is left as it was, so unsaved edits still count.
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void PostcardDocument::SetModifiedAndUpdate(bool modified)
{
    SetModifiedFlag(modified);
    UpdateAllViews();
}

void PostcardDocument::SetToolMode(int mode)
{
    m_card.m_nToolMode = mode;
    UpdateAllViews();
}
