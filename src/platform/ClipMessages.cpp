/*
 * Gives each clip message its words and installs a sink that shows them in an information box; the
 * literals are UTF-8, hence fromUtf8 on the way to the box.
 */
#include "platform/ClipMessages.h"

#include <QString>

#include "platform/MessageService.h"

const char* ClipMessageText(ClipMessage message)
{
    switch (message) {
    case ClipMessage::OutOfMemory: return "メモリー不足です！！";
    case ClipMessage::TextTooLarge: return "寸法が大き過ぎますので調整します！！";
    case ClipMessage::PasteNotShiftJis:
        return "クリップボードの文字列にはシフトJISで表せない文字が含まれているため貼り付けできません";
    }
    return "";
}

void InstallClipMessageSink()
{
    SetDefaultClipMessageSink(
        [](ClipMessage message) { AfxMessage(QString::fromUtf8(ClipMessageText(message)), MsgIcon::Information); });
}
