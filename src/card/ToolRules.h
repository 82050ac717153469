#pragma once
// What each tool mode does with the mouse and the card, as the tool table says: which kinds of
// item a press tests (always texts first, then sender items, then pictures), which kinds are
// drawn with their frame, and the cursor shown while the mouse moves over the card.

#include "card/ToolTable.h"

// What a press hit.
enum HitKind : int { HIT_NONE = 0, HIT_IMAGE = 2, HIT_TEXT = 3, HIT_SENDER = 4, HIT_STAMP = 5 };

// The kinds a press in this mode tests; none in mode 0 and in unknown modes.
ItemKinds HitKindsForMode(ToolMode mode);
// The kinds drawn with their selection frame in this mode.
ItemKinds FrameKindsForMode(ToolMode mode);
// The picture operations entered by a press on a picture.
bool IsPictureOperationMode(ToolMode mode);
// The cursor a mouse move shows in this mode (outside a drag); 0 leaves the cursor as it is.
int CursorForMode(ToolMode mode);
