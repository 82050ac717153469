/*
 * Keeps one process-wide sink, built on first use so that static initialisers elsewhere may set or
 * call it.
 */
#include "model/ClipMessage.h"

#include <utility>

namespace {

ClipMessageSink& DefaultSink()
{
    static ClipMessageSink sink;
    return sink;
}

}  // namespace

void SetDefaultClipMessageSink(ClipMessageSink sink)
{
    DefaultSink() = std::move(sink);
}

void ReportClipMessage(ClipMessage message)
{
    if (const ClipMessageSink& sink = DefaultSink())
        sink(message);
}
