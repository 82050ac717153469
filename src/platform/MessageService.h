#pragma once
// Every box and beep the user sees goes through one service, so texts, captions, icons and
// buttons live at the call site and tests can answer the boxes and read what was shown.

#include <QString>

#include <vector>

class QWidget;

enum class MsgIcon { None, Information, Question, Warning, Error };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };
// The sounds of MessageBeep: MB_OK, MB_ICONASTERISK, MB_ICONEXCLAMATION, MB_ICONHAND, MB_ICONQUESTION.
enum class BeepKind { Default, Asterisk, Exclamation, Hand, Question };

struct MessageBoxRequest {
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QString okText;  // the OK button's own words ("PDFとして保存…"), when not the standard ones
};

class MessageService {
public:
    virtual ~MessageService() = default;

    // Shows a modal box owned by parent (or the active window when null) and returns the
    // button pressed; closing the box counts as Cancel, or as No where there is no Cancel.
    virtual MsgResult Show(const MessageBoxRequest& request, QWidget* parent) = 0;
    virtual void Beep(BeepKind kind) = 0;

    // The service in use; the desktop one unless a test installed another.
    static MessageService& Instance();
    // Puts a service in place (tests); null restores the desktop one.
    static void Install(MessageService* service);
};

// The caption AfxMessageBox gives a box: the application title.
inline const char* const kAppTitle = "hagiro";

// Shorthands that read like the program's own calls.
MsgResult ShowMessage(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                      QWidget* parent = nullptr);
// AfxMessageBox: caption is the application title.
MsgResult AfxMessage(const QString& text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok, QWidget* parent = nullptr);
void MessageBeep(BeepKind kind = BeepKind::Default);

// The desktop service: QMessageBox and QApplication::beep.
class DesktopMessageService final : public MessageService {
public:
    MsgResult Show(const MessageBoxRequest& request, QWidget* parent) override;
    void Beep(BeepKind kind) override;
};

// A test double: records every box and beep and answers boxes from a script. Installs itself
// for its lifetime.
class ScriptedMessageService final : public MessageService {
public:
    struct Shown {
        MessageBoxRequest request;
        MsgResult answer;
    };

    ScriptedMessageService();
    ~ScriptedMessageService() override;
    ScriptedMessageService(const ScriptedMessageService&) = delete;
    ScriptedMessageService& operator=(const ScriptedMessageService&) = delete;

    // Answers for the next boxes, in order; when the script runs out a box gets its default
    // answer (Ok, or Yes for Yes/No boxes, or the fallback set below).
    void Answer(MsgResult answer) { m_script.push_back(answer); }
    void SetFallback(MsgResult answer)
    {
        m_fallback = answer;
        m_hasFallback = true;
    }

    const std::vector<Shown>& Boxes() const { return m_boxes; }
    const std::vector<BeepKind>& Beeps() const { return m_beeps; }
    // Texts of the boxes shown so far.
    std::vector<QString> Texts() const;
    void Clear();

    MsgResult Show(const MessageBoxRequest& request, QWidget* parent) override;
    void Beep(BeepKind kind) override;

private:
    std::vector<MsgResult> m_script;
    size_t m_next = 0;
    MsgResult m_fallback = MsgResult::Ok;
    bool m_hasFallback = false;
    std::vector<Shown> m_boxes;
    std::vector<BeepKind> m_beeps;
};
