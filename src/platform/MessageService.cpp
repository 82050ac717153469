/*
 * Sends each box and beep to whichever MessageService is in place when the call is made. The free
 * functions build a request and pass it to Instance(). The desktop service translates the request
 * into a QMessageBox and the pressed button back into a MsgResult, while the scripted one records
 * the request and answers at once from its list, its fallback or a default.
 */
#include "platform/MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

// Not owned; null means the desktop service. Whoever installs a service must take it out before it
// is destroyed, as ~ScriptedMessageService does.
MessageService* g_installed = nullptr;

QMessageBox::Icon ToQtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// buttons matters just for codes that match none of the four known buttons.
MsgResult FromQt(int button, MsgButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: break;
    }
    // Closed by the window manager: Windows gives Cancel, or No where the box has no Cancel.
    return buttons == MsgButtons::YesNo ? MsgResult::No : buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

MsgResult DefaultAnswer(MsgButtons buttons)
{
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes : MsgResult::Ok;
}

}  // namespace

// The pointer is looked at on each call, so Install takes effect from the next box or beep.
MessageService& MessageService::Instance()
{
    static DesktopMessageService desktop;
    return g_installed ? *g_installed : desktop;
}

void MessageService::Install(MessageService* service)
{
    g_installed = service;
}

MsgResult ShowMessage(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons, QWidget* parent)
{
    return MessageService::Instance().Show({text, caption, icon, buttons}, parent);
}

MsgResult AfxMessage(const QString& text, MsgIcon icon, MsgButtons buttons, QWidget* parent)
{
    return ShowMessage(text, QString::fromUtf8(kAppTitle), icon, buttons, parent);
}

void MessageBeep(BeepKind kind)
{
    MessageService::Instance().Beep(kind);
}

MsgResult DesktopMessageService::Show(const MessageBoxRequest& request, QWidget* parent)
{
    // There may be no active window either; the box then has no parent.
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text, ToQtButtons(request.buttons), parent);
    // button() gives null for a box without an OK button, so okText has no effect on Yes/No boxes.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok); ok && !request.okText.isEmpty())
        ok->setText(request.okText);
    return FromQt(box.exec(), request.buttons);
}

void DesktopMessageService::Beep(BeepKind)
{
    QApplication::beep();
}

ScriptedMessageService::ScriptedMessageService()
{
    MessageService::Install(this);
}

// Puts the desktop service back, not a service that was installed before this one.
ScriptedMessageService::~ScriptedMessageService()
{
    MessageService::Install(nullptr);
}

std::vector<QString> ScriptedMessageService::Texts() const
{
    std::vector<QString> texts;
    for (const Shown& shown : m_boxes)
        texts.push_back(shown.request.text);
    return texts;
}

// Forgets what was recorded; the script, the position in it and the fallback stay.
void ScriptedMessageService::Clear()
{
    m_boxes.clear();
    m_beeps.clear();
}

// With a script of just No and no fallback, the first box gets No and a following Yes/No box gets
// Yes. The answer is recorded with its request, and a scripted one is not checked against the
// buttons offered.
MsgResult ScriptedMessageService::Show(const MessageBoxRequest& request, QWidget*)
{
    MsgResult answer = m_next < m_script.size() ? m_script[m_next++]
                       : m_hasFallback          ? m_fallback
                                                : DefaultAnswer(request.buttons);
    m_boxes.push_back({request, answer});
    return answer;
}

void ScriptedMessageService::Beep(BeepKind kind)
{
    m_beeps.push_back(kind);
}
