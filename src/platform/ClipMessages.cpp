#include "platform/ClipMessages.h"

#include <QString>

#include "model/CClipDIB2.h"
#include "platform/MessageService.h"

void InstallClipMessageSink()
{
    CClipDIB2::SetDefaultMessageSink(
        [](const std::string& text) { AfxMessage(QString::fromStdString(text), MsgIcon::Information); });
}
