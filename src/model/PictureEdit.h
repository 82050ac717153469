#pragma once
// The picture operations as data: one descriptor per operation (its stored code, its batch name,
// its arguments with the ranges its dialog allows, and the clip method it runs), and the edits a
// picture has been given, in order. The card window, the card's replay, the card file's
// extension block and the batch tool all read this one table.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class CClipDIB2;

// Stored in the card file: never renumber.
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
};

// One argument: the range its dialog (and the batch tool) allows, and the wider range a card's
// records can hold for it (a rotation adds up without being reduced, a watermark number is a
// WORD), which the card file's reader accepts.
struct PictureEditArgument {
    const char* name;
    int low;
    int high;
    int recordLow = low;
    int recordHigh = high;
};

// The card's drawing area, which bounds the displayed size of a rotated picture.
struct PictureLimits {
    int width;
    int height;
};

struct PictureEditDescriptor {
    PictureEditKind kind;
    const char* name;          // the batch tool's name
    const char* title;         // what the Edit menu calls it (元に戻す: 回転), UTF-8
    bool offeredInBatch;       // scaling changes only the shown size, which a batch picture has not
    std::vector<PictureEditArgument> arguments;
    // The clip method with the arguments; 1 when the picture changed as asked.
    int (*apply)(CClipDIB2& clip, std::span<const int> arguments, PictureLimits limits);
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

// Every operation, in the batch tool's order.
const std::vector<PictureEditDescriptor>& PictureEditDescriptors();
const PictureEditDescriptor* FindPictureEdit(PictureEditKind kind);
const PictureEditDescriptor* FindPictureEdit(std::string_view name);
// True when the edit is one of the table's with as many arguments as it takes, each in range.
bool IsValidPictureEdit(const PictureEdit& edit);

// Runs the edit on the clip; 1 when the picture changed as asked.
int ApplyPictureEdit(CClipDIB2& clip, const PictureEdit& edit, PictureLimits limits);

// Operations that are their own inverse: running them again takes them back.
bool IsSelfInverse(PictureEditKind kind);
