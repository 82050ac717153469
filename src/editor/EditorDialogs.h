#pragma once
// The modal dialogs the mouse tools open (text edit, font), behind a service so tests can answer
// them through the real dialog objects.

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

#include "editor/TextFontDialog.h"

class CTextHenshuDlg;
class TextExtrasDialog;

class EditorDialogService {
public:
    virtual ~EditorDialogService() = default;

    // Runs the text edit dialog; QDialog::Accepted or QDialog::Rejected.
    virtual int RunTextEdit(CTextHenshuDlg& dialog) = 0;
    // The font dialog; nothing when the user cancelled.
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial, QWidget* parent) = 0;
    // Runs 「文字の飾り」; QDialog::Accepted or QDialog::Rejected.
    virtual int RunTextExtras(TextExtrasDialog& dialog) = 0;

    static EditorDialogService& Instance();
    // Puts a service in place (tests); null restores the desktop one.
    static void Install(EditorDialogService* service);
};

class DesktopEditorDialogs final : public EditorDialogService {
public:
    int RunTextEdit(CTextHenshuDlg& dialog) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, QWidget* parent) override;
    int RunTextExtras(TextExtrasDialog& dialog) override;
};

// A test double: each dialog is answered by a function the test sets (without one, the text edit
// dialog is cancelled and the font dialog too). Installs itself for its lifetime.
class ScriptedEditorDialogs final : public EditorDialogService {
public:
    ScriptedEditorDialogs();
    ~ScriptedEditorDialogs() override;
    ScriptedEditorDialogs(const ScriptedEditorDialogs&) = delete;
    ScriptedEditorDialogs& operator=(const ScriptedEditorDialogs&) = delete;

    // Gets the real dialog, already set up; returns its result (it may call OnOK or reject).
    std::function<int(CTextHenshuDlg&)> textEdit;
    // Gets the dialog's starting values.
    std::function<std::optional<FontChoice>(const FontChoice&)> font;
    // Gets 「文字の飾り」 set to the text's styles (cancelled without one).
    std::function<int(TextExtrasDialog&)> textExtras;

    int TextEditRuns() const { return m_textEditRuns; }
    const std::vector<FontChoice>& FontRequests() const { return m_fontRequests; }

    int RunTextEdit(CTextHenshuDlg& dialog) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, QWidget* parent) override;
    int RunTextExtras(TextExtrasDialog& dialog) override;

private:
    int m_textEditRuns = 0;
    std::vector<FontChoice> m_fontRequests;
};
