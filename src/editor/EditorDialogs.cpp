/*
 * Gives callers one replaceable place to run modal dialogs. Instance() returns the installed
 * service, or a desktop service that runs the real dialogs when none is installed. The scripted
 * service installs itself when constructed, answers from its callbacks while recording what was
 * asked, and uninstalls itself when destroyed.
 */
#include "editor/EditorDialogs.h"

#include "editor/CTextHenshuDlg.h"
#include "editor/TextExtrasDialog.h"

namespace {
// Returned by reference, so that Install() can assign to the static pointer that Instance() reads.
EditorDialogService*& Installed()
{
    static EditorDialogService* service = nullptr;
    return service;
}
}  // namespace

EditorDialogService& EditorDialogService::Instance()
{
    static DesktopEditorDialogs desktop;
    return Installed() ? *Installed() : desktop;
}

void EditorDialogService::Install(EditorDialogService* service)
{
    // The pointer is not owned: an installed service must be taken out before it is destroyed.
    Installed() = service;
}

int DesktopEditorDialogs::RunTextEdit(CTextHenshuDlg& dialog)
{
    return dialog.exec();
}

std::optional<FontChoice> DesktopEditorDialogs::ChooseFont(const FontChoice& initial, QWidget* parent)
{
    TextFontDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

int DesktopEditorDialogs::RunTextExtras(TextExtrasDialog& dialog)
{
    return dialog.exec();
}

ScriptedEditorDialogs::ScriptedEditorDialogs()
{
    Install(this);
}

ScriptedEditorDialogs::~ScriptedEditorDialogs()
{
    // The service that was in place before is not remembered; the desktop one takes over.
    Install(nullptr);
}

int ScriptedEditorDialogs::RunTextEdit(CTextHenshuDlg& dialog)
{
    ++m_textEditRuns;
    return textEdit ? textEdit(dialog) : int{QDialog::Rejected};
}

std::optional<FontChoice> ScriptedEditorDialogs::ChooseFont(const FontChoice& initial, QWidget*)
{
    m_fontRequests.push_back(initial);
    return font ? font(initial) : std::nullopt;
}

int ScriptedEditorDialogs::RunTextExtras(TextExtrasDialog& dialog)
{
    return textExtras ? textExtras(dialog) : int{QDialog::Rejected};
}
