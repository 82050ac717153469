#pragma once
// Connects the image clips' messages (out of memory during a picture operation) to the
// message service, as information boxes with the application title.

void InstallClipMessageSink();
