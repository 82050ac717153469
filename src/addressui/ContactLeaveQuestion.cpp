/*
 * Asks whether to save an edited contact, and any answer but Yes or No counts as staying, so
 * nothing is dropped.
 */
#include "addressui/ContactLeaveQuestion.h"

#include "platform/MessageService.h"

LeaveChoice AskLeaveEditedContact(QWidget* parent)
{
    switch (ShowMessage(QStringLiteral("変更を保存しますか？"), QStringLiteral("住所録"), MsgIcon::Warning,
                        MsgButtons::YesNoCancel, parent)) {
    case MsgResult::Yes: return LeaveChoice::Save;
    case MsgResult::No: return LeaveChoice::Discard;
    default: return LeaveChoice::Stay;
    }
}
