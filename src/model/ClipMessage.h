#pragma once
// What a picture or a text on the card tells the user while it works (out of memory, a text too
// large for its picture, a clipboard text Shift-JIS cannot hold): the cause only. Pictures and
// texts report through one sink; the words are chosen where it shows them
// (platform/ClipMessages), so neither needs a GUI.

#include <functional>

enum class ClipMessage {
    OutOfMemory,  // an operation or a copy found no memory
    TextTooLarge,  // a text block larger than a picture can be is cut to fit
    PasteNotShiftJis,  // the clipboard's text has characters Shift-JIS cannot hold
};

using ClipMessageSink = std::function<void(ClipMessage)>;

// The sink of every picture and text without one of its own; an empty sink drops the messages.
void SetDefaultClipMessageSink(ClipMessageSink sink);
void ReportClipMessage(ClipMessage message);
