#pragma once
// What each tool mode does with the mouse and the card: which kinds of item a press tests (always
// texts first, then sender items, then pictures), which kinds are drawn with their frame, and the
// cursor shown while the mouse moves over the card.

// What a press hit.
enum HitKind : int { HIT_NONE = 0, HIT_IMAGE = 2, HIT_TEXT = 3, HIT_SENDER = 4 };

struct ItemKinds {
    bool pictures = false;
    bool texts = false;
    bool senders = false;

    bool operator==(const ItemKinds&) const = default;
};

// The kinds a press in this mode tests; none in mode 0 and in unknown modes.
ItemKinds HitKindsForMode(int mode);
// The kinds drawn with their selection frame in this mode.
ItemKinds FrameKindsForMode(int mode);
// The picture operations entered by a press on a picture.
bool IsPictureOperationMode(int mode);

// Cursor resources.
constexpr int IDC_MOVE = 135;
constexpr int IDC_MOVING = 136;
constexpr int IDC_TEXT_EDIT = 137;
constexpr int IDC_SCALE = 138;
constexpr int IDC_FONT = 139;
constexpr int IDC_REMOVED = 140;
constexpr int IDC_REMOVE = 141;
constexpr int IDC_ROTATE = 143;
constexpr int IDC_COPY = 146;
constexpr int IDC_MIRROR = 150;
constexpr int IDC_COLOUR = 151;
constexpr int IDC_WATERMARK = 153;
constexpr int IDC_FONT_STYLE = 161;
constexpr int IDC_FLIP = 162;
constexpr int IDC_TRAPEZOID = 163;
constexpr int IDC_RGB_SHIFT = 164;
constexpr int IDC_GRADATION = 165;

// The cursor a mouse move shows in this mode (outside a drag); 0 leaves the cursor as it is.
int CursorForMode(int mode);
