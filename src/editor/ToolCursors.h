#pragma once
// The tool cursors of the card view, by resource number (135 to 165). Each is a 32 x 32 picture
// of our own, drawn once: a white symbol with a black outline, so it shows on any card.

#include <QCursor>

// The cursor for a resource number; the arrow for a number that has none.
QCursor ToolCursor(int resourceId);
// True when the number names one of the tool cursors.
bool HasToolCursor(int resourceId);
