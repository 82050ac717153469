#pragma once
// Long work of the card window (a picture operation on a photograph) run on a thread of its own
// while the window's thread keeps its events running: windows draw, timers run, the user's input
// waits until the work is done. After a while a dialog with a moving bar says what is going on.

#include <functional>

class QString;
class QWidget;

// How long the work may take before the dialog shows.
inline constexpr int kWorkDialogAfterMs = 400;

// Runs work (which must touch nothing the window's thread reads meanwhile) and returns once it is
// done; label is the dialog's text.
void RunWhileDrawing(const std::function<void()>& work, const QString& label, QWidget* parent);
