#pragma once
// The words of the pictures' and texts' messages (model/ClipMessage), and the sink that shows
// them through the message service as information boxes with the application title.

#include "model/ClipMessage.h"

// The user's words for a message (UTF-8).
const char* ClipMessageText(ClipMessage message);

void InstallClipMessageSink();
