#include "browsers/CTdoc.h"

#include "platform/CommandIds.h"
#include "platform/MessageService.h"

CTdoc::CTdoc(QString folder, QObject* parent) : Document(parent), m_folder(std::move(folder))
{
    // The browser has nothing to save; Ctrl+S only says so with a beep.
    OnCommand(ID_FILE_SAVE, [] { MessageBeep(BeepKind::Default); });
}
