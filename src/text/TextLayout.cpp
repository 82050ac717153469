/*
 * Computes the size and position of a text block from Shift-JIS bytes, font sizes and angles,
 * without any painter or shared state. Columns are the common unit: a byte takes one, so a
 * two-byte character takes two, and a tab takes eight. ColumnsWithin turns a pixel extent into a
 * column limit for WrapText, CountTextLines measures a text, and GrowFromAnchor turns such counts
 * back into a rectangle. FrameForEscapement and ShadowOffset then cover turned blocks and shadows.
 * Texts are read up to their first zero byte.
 */
#include "text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/ShiftJis.h"

// Looks for '@' at any position, not just the first.
bool FaceIsVertical(std::string_view faceShiftJis)
{
    for (size_t i = 0; i < faceShiftJis.size(); ++i) {
        const auto byte = static_cast<uint8_t>(faceShiftJis[i]);
        if (byte == '\0')
            return false;
        if (byte == '@')
            return true;
        // The second byte of a two-byte character can itself be 0x40, the code of '@', as in
        // 0x8340, so it is skipped.
        if (IsShiftJisLeadByte(byte))
            ++i;
    }
    return false;
}

// A CR counts as a column here: "ab", CR, LF, "cdef" gives 2 lines and 4 columns. An empty text
// gives 1 and 1 through the spare column.
TextCounts CountTextLines(std::string_view text)
{
    const size_t end = text.find('\0');
    if (end != std::string_view::npos)
        text = text.substr(0, end);

    int lines = 1;
    int widest = 0;
    int running = 0;
    for (const char ch : text) {
        if (ch == '\n') {
            ++lines;
            if (running > widest)
                widest = running;
            running = 0;
        } else if (ch == '\t') {
            running += 8;
        } else {
            ++running;
        }
    }
    // The last line has no LF to close it, so it is compared after the loop.
    if (running > widest)
        widest = running;
    // A one-line block gets a spare column so its last glyph is never cut by the rectangle.
    if (lines == 1)
        ++widest;
    return {lines, widest};
}

namespace {

// Shift-JIS characters that may not begin a line: closing brackets, punctuation, the long vowel
// mark and small kana, in two-byte codes and single bytes.
constexpr uint16_t kNoLineStart[] = {
    0x8141, 0x8142, 0x8143, 0x8144, 0x8145, 0x8146, 0x8147, 0x8148, 0x8149, 0x815B, 0x8166,
    0x8168, 0x816A, 0x816C, 0x816E, 0x8170, 0x8172, 0x8174, 0x8176, 0x8178, 0x817A, 0x829F,
    0x82A1, 0x82A3, 0x82A5, 0x82A7, 0x82C1, 0x82E1, 0x82E3, 0x82E5, 0x82EC, 0x8340, 0x8342,
    0x8344, 0x8346, 0x8348, 0x8362, 0x8383, 0x8385, 0x8387, 0x838E, 0x8395, 0x8396,
};
constexpr std::string_view kNoLineStartBytes = ")]},.!?:;\xA1\xA3\xA4\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF\xB0";

bool MayNotBeginLine(std::string_view character)
{
    if (character.size() == 1)
        return kNoLineStartBytes.find(character[0]) != std::string_view::npos;
    const auto code =
        static_cast<uint16_t>((static_cast<uint8_t>(character[0]) << 8) | static_cast<uint8_t>(character[1]));
    return std::find(std::begin(kNoLineStart), std::end(kNoLineStart), code) != std::end(kNoLineStart);
}

// Sizes are worked out in 64 bits and kept within a range no card coordinate can reach, so a
// huge text or font makes a huge block rather than an overflow.
constexpr int64_t kSizeLimit = int64_t{1} << 28;

int Bounded(int64_t value)
{
    return static_cast<int>(std::clamp(value, -kSizeLimit, kSizeLimit));
}

}  // namespace

// Adds bare LFs where a line would pass maxColumns and keeps the existing breaks. With a limit of
// 4, "abcdef" becomes "abcd", LF, "ef". A limit of 0 or less turns wrapping off.
std::string WrapText(std::string_view text, int maxColumns)
{
    const size_t end = text.find('\0');
    if (end != std::string_view::npos)
        text = text.substr(0, end);
    if (maxColumns <= 0)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    int running = 0;
    for (size_t i = 0; i < text.size();) {
        // A lead byte at the very end has no partner and is taken as a single byte, so
        // MayNotBeginLine gets either one byte or a full pair.
        const bool twoBytes = IsShiftJisLeadByte(static_cast<uint8_t>(text[i])) && i + 1 < text.size();
        const std::string_view character = text.substr(i, twoBytes ? 2 : 1);
        i += character.size();
        if (character[0] == '\n') {
            out += '\n';
            running = 0;
            continue;
        }
        // CR ends a line together with the LF after it and takes no room of its own here.
        const int width = character[0] == '\r' ? 0 : character[0] == '\t' ? 8 : static_cast<int>(character.size());
        // A line takes at least one character, even one wider than the limit, so no empty line is
        // made for it. A character that may not begin a line stays past the limit: "abcd)" is not
        // broken at 4.
        if (running > 0 && running + width > maxColumns && !MayNotBeginLine(character)) {
            out += '\n';
            running = 0;
        }
        out += character;
        running += width;
    }
    return out;
}

int ColumnsWithin(int extent, int height, int width)
{
    // Without a width, a column is half of height + 1: an extent of 190 at height 18 holds 380 /
    // 19 = 20 columns. The minimum of 1 matters because WrapText reads 0 as no wrapping.
    const int64_t columns = width != 0 ? int64_t{extent} / width : int64_t{extent} * 2 / (int64_t{height} + 1);
    return static_cast<int>(std::clamp<int64_t>(columns, 1, kSizeLimit));
}

int ColumnExtent(int height, int width, int columns)
{
    // The counterpart of ColumnsWithin. Halving comes after the multiplication, so odd counts lose
    // less than a pixel in total: 3 columns at height 18 give 57 / 2 = 28.
    return Bounded(width != 0 ? int64_t{width} * columns : (int64_t{height} + 1) * columns / 2);
}

// A vertical block keeps its top-right corner and grows left and down; a horizontal one keeps its
// top-left corner. Two vertical lines of 10 columns at height 18, anchored at right 250 and top
// 50, get left 214 and bottom 145.
void GrowFromAnchor(RECT& text, bool vertical, int height, int width, TextCounts counts)
{
    const int extent = ColumnExtent(height, width, counts.columns);
    const int across = Bounded(int64_t{counts.lines} * height);
    if (vertical) {
        text.left = Bounded(int64_t{text.right} - across);
        text.bottom = Bounded(int64_t{text.top} + extent);
    } else {
        text.bottom = Bounded(int64_t{text.top} + across);
        text.right = Bounded(int64_t{text.left} + extent);
    }
}

RECT FrameForEscapement(const RECT& text, int escapement, int height)
{
    RECT frame = text;
    // An unturned block keeps its exact rectangle; the first branch below would widen it by
    // height.
    if (escapement == 0)
        return frame;

    const int length = text.right - text.left;
    const double angle = escapement * kRadiansPerTenth;
    // Angles are in tenths of a degree about the top-left corner, with y growing downward. At 450,
    // a length of 100 gives s and c of 70, so with height 18 the top rises by 70 and the right
    // edge stands 88 from the left.
    const int s = static_cast<int>(length * std::sin(angle));
    const int c = static_cast<int>(length * std::cos(angle));
    const RECT f = text;
    if (escapement <= 900) {
        frame.top = f.top - s;
        frame.right = f.left + c + height;
    } else if (escapement < 1800) {
        frame.bottom = f.top;
        frame.right = f.left + height;
        frame.top = f.top - s - height;
        frame.left = f.left + c;
    } else if (escapement < 2700) {
        // Past 1800 the sine is negative, so subtracting s moves the bottom edge down.
        frame.bottom = f.top - s;
        frame.right = f.left;
        frame.top = f.top - height;
        frame.left = f.left + c - height;
    } else {
        frame.bottom = f.bottom - s;
        frame.right = f.left + c + height;
        frame.left = f.left + static_cast<int>(height * std::sin(angle));
    }
    return frame;
}

POINT ShadowOffset(int angleDegrees, int distance, double xScale, double yScale)
{
    const double theta = angleDegrees * kRadiansPerDegree;
    // The y part is negated because y grows downward: -45 degrees at distance 10 gives (7, 7),
    // down and to the right. Truncation follows the scaling, so at scale 15 the offset is 106, not
    // 15 x 7 = 105.
    return {static_cast<int32_t>(distance * (xScale * std::cos(theta))),
            -static_cast<int32_t>(distance * (yScale * std::sin(theta)))};
}
