/*
 * Converts paths and texts between Unicode and the Shift-JIS form with its size limit, refusing
 * paths that do not fit but cutting texts.
 */
#include "card/HandOff.h"

#include "model/ShiftJis.h"
#include "platform/MessageService.h"

std::optional<std::string> PathForHandOff(const QString& path)
{
    std::optional<std::string> bytes = Utf8ToShiftJis(path.toStdString());
    if (!bytes) {
        AfxMessage(QString::fromUtf8(kMsgNameNotShiftJis), MsgIcon::Information);
        return std::nullopt;
    }
    // 299 bytes pass and 300 are refused.
    if (bytes->size() >= kHandOffSize) {
        AfxMessage(QString::fromUtf8(kMsgNameTooLong), MsgIcon::Information);
        return std::nullopt;
    }
    return bytes;
}

std::string TextForHandOff(const std::string& shiftJis)
{
    return std::string(ShiftJisPrefix(shiftJis, kHandOffSize - 1));
}

std::string FileSystemPath(const std::string& shiftJisPath)
{
    // The lossy conversion stands in when the bytes do not convert strictly.
    return ShiftJisToUtf8(shiftJisPath).value_or(ShiftJisToUtf8Lossy(shiftJisPath));
}
