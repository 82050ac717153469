#pragma once
// The picture operations as data: one row per operation holding every fact of it that any layer
// needs (its stored code, batch name, undo title, tool mode and command, Edit-menu text, prompt,
// cursor, tool-bar image, arguments with their ranges, whether it undoes itself, its dialog, the
// order of asking and confirming, and the clip method it runs), and the edits a picture has been
// given, in order. The tool table, the tool bar, the Edit menu, the card window's applier, the
// card's replay, the card file's extension block and the batch tool all read these rows; what a
// lower layer cannot hold (a Qt dialog of its own) the editor adds in one place keyed by the
// row's kind (editor/PictureOperationTools).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/ClipResult.h"
#include "model/ToolMode.h"

class CClipDIB2;

// Stored in the card file: never renumber. Operations added later name their code in their row.
enum class PictureEditKind : uint16_t {
    Scale = 1,
    Rotate = 2,
    Mirror = 3,
    Flip = 4,
    Grayscale = 5,
    Watermark = 6,
    Brightness = 7,
    Contrast = 8,
    Invert = 9,
    Colorize = 10,
    Sepia = 11,
    Gold = 12,
    Copper = 13,
    RgbShift = 14,
    Trapezoid = 15,
    Gradation = 16,
    // Added later: 17 自動補正 and 18 彩度 name their codes in their rows.
    Crop = 19,
    Frame = 20,
    ShownSize = 21,
};

// One argument: the range its dialog (and the batch tool) allows and where the dialog starts,
// and the wider range a card's records can hold for it (a rotation adds up without being
// reduced, a watermark number is a WORD), which the card file's reader accepts.
struct PictureEditArgument {
    const char* name;
    int low;
    int high;
    int initial = low;
    int recordLow = low;
    int recordHigh = high;
    // Words the batch tool takes for the values low, low + 1, ... (null-terminated); null: numbers.
    const char* const* words = nullptr;
    // The batch tool may leave it (and every argument after it) out: initial is taken.
    bool optional = false;
};

// Where a new edit of a kind goes in a picture's edit list.
enum class EditPlace {
    Appended,  // after the others
    FirstReplacing,  // first (replayed before every other edit), in place of one of its kind
    LastReplacing,  // last, in place of one of its kind
};

// The card's drawing area, which bounds the displayed size of a rotated picture.
struct PictureLimits {
    int width;
    int height;
};

// How a press on a picture is answered.
enum class OperationFlow {
    // Applied at once without a copy or a question: running it again takes it back.
    AtOnce,
    // The dialog first (cancelling ends it), then the backup, the edit, the redraw and the question.
    AskThenBackUp,
    // The backup first, then the dialog, the edit, the redraw and the question; "いいえ" puts the
    // picture back where it stood.
    BackUpThenAsk,
};

// The words of a dialog that asks for one value on a scroll bar (UTF-8).
struct ValueDialogText {
    const char* caption;
    const char* name;  // the value's name above the bar
    const char* range;  // the range in words
    const char* unit;  // after the edit box; may be empty
};

// A tool-bar image as data, 16 x 15: each row a string of 16 characters, top row first; each
// character a colour of the legend, '.' transparent.
struct ToolIconColour {
    char key;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
struct ToolIcon {
    std::array<const char*, 15> rows;
    std::vector<ToolIconColour> legend;
};

struct PictureEditDescriptor {
    PictureEditKind kind;  // stored in the card file
    const char* name;  // the batch tool's name
    const char* title;  // what the Edit menu's undo calls it (元に戻す: 回転), UTF-8
    ToolMode mode;  // the tool's mode (CHagiroDoc::m_nToolMode)
    int commandId;  // the command that selects the tool
    const char* menuText;  // the tool's Edit-menu text, UTF-8
    const char* prompt;  // status prompt, then "\n" and the tool tip
    int cursor;  // shown while the tool is over the card
    bool framesEveryItem;  // the tool shows every item's frame, not only the pictures'
    OperationFlow flow;
    const char* confirmCaption;  // of "これでよろしいですか"; null: the result is kept unasked
    bool undoesItself;  // running it again takes it back: undo keeps no pixels
    bool offeredInBatch;  // scaling changes only the shown size, which a batch picture has not
    std::vector<PictureEditArgument> arguments;
    // The dialog built from the row for an operation of one argument; null for none or for a
    // dialog of the editor's own (keyed by kind).
    const ValueDialogText* valueDialog;
    // The tool-bar image; null where the tool bar draws the command's picture itself.
    const ToolIcon* icon;
    // The clip method with the arguments: done when the picture changed as asked.
    ClipResult (*apply)(CClipDIB2& clip, std::span<const int> arguments, PictureLimits limits);
    EditPlace place = EditPlace::Appended;
    // False for an edit made on the card itself (a handle's drag), which has no tool of its own.
    bool offeredAsTool = true;
};

struct PictureEdit {
    PictureEditKind kind = PictureEditKind::Invert;
    std::vector<int> arguments;

    bool operator==(const PictureEdit&) const = default;
};

// A picture's edits since it was placed. Inactive while the card's records alone say what was
// done (a card read without the extension block, a picture not edited since); once active it
// holds the displayed scale the picture started from and every edit after that, in order.
struct PictureEditList {
    bool active = false;
    int baseScaleX = 100;
    int baseScaleY = 100;
    std::vector<PictureEdit> edits;

    bool operator==(const PictureEditList&) const = default;
};

// Every operation, in Edit-menu order.
const std::vector<PictureEditDescriptor>& PictureEditDescriptors();
const PictureEditDescriptor* FindPictureEdit(PictureEditKind kind);
const PictureEditDescriptor* FindPictureEdit(std::string_view name);
// The operation a press in the tool mode runs, or null.
const PictureEditDescriptor* FindPictureEditForMode(ToolMode mode);
// Argument index of an operation of the table (which holds every kind named above).
const PictureEditArgument& PictureEditArgumentOf(PictureEditKind kind, size_t index);
// True when the edit is one of the table's with as many arguments as it takes, each in range.
bool IsValidPictureEdit(const PictureEdit& edit);
// An edit kept before its kind took further optional arguments, given their starting values;
// any other edit as it is.
PictureEdit CompletedPictureEdit(PictureEdit edit);
// The edit with the row's starting arguments.
PictureEdit InitialPictureEdit(const PictureEditDescriptor& descriptor);

// Runs the edit on the clip: done when the picture changed as asked; an edit of no row, or with
// another number of arguments than its row takes, is refused.
ClipResult ApplyPictureEdit(CClipDIB2& clip, const PictureEdit& edit, PictureLimits limits);

// Operations that are their own inverse: running them again takes them back.
bool IsSelfInverse(PictureEditKind kind);
