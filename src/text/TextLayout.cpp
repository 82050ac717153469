#include "text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/ShiftJis.h"

bool FaceIsVertical(std::string_view faceShiftJis)
{
    for (size_t i = 0; i < faceShiftJis.size(); ++i) {
        const auto byte = static_cast<uint8_t>(faceShiftJis[i]);
        if (byte == '\0')
            return false;
        if (byte == '@')
            return true;
        if (IsShiftJisLeadByte(byte))
            ++i;
    }
    return false;
}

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
    if (running > widest)
        widest = running;
    // A one-line block gets a spare column so its last glyph is never cut by the rectangle.
    if (lines == 1)
        ++widest;
    return {lines, widest};
}

namespace {

// Sizes are worked out in 64 bits and kept within a range no card coordinate can reach, so a
// huge text or font makes a huge block rather than an overflow.
constexpr int64_t kSizeLimit = int64_t{1} << 28;

int Bounded(int64_t value)
{
    return static_cast<int>(std::clamp(value, -kSizeLimit, kSizeLimit));
}

}  // namespace

int ColumnExtent(int height, int width, int columns)
{
    return Bounded(width != 0 ? int64_t{width} * columns : (int64_t{height} + 1) * columns / 2);
}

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
    if (escapement == 0)
        return frame;

    const int length = text.right - text.left;
    const double angle = escapement * kRadiansPerTenth;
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
    return {static_cast<int32_t>(distance * (xScale * std::cos(theta))),
            -static_cast<int32_t>(distance * (yScale * std::sin(theta)))};
}
