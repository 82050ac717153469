#pragma once
// The arithmetic of a text block's geometry: counting lines and columns, the text rectangle
// grown from its anchor corner, the frame that covers a turned block and the shadow offset.
// Angles use pi as 3.14 and every real product is truncated toward zero, so stored cards lay
// out to the same pixels as they always have.

#include <string>
#include <string_view>

#include "imaging/Geometry.h"

// 3.14 / 180 and 3.14 / 1800, written out so the constants are exact to the last bit.
constexpr double kRadiansPerDegree = 0.017444444444444446;
constexpr double kRadiansPerTenth = 0.0017444444444444445;

// Escapement and orientation of every vertical block, in tenths of a degree.
constexpr int kVerticalEscapement = 2700;

// A face whose name holds a single-byte '@' writes vertically. Trail bytes of two-byte
// characters are skipped, so a face such as "ＭＳ　明朝" (ideographic space 0x81 0x40) stays horizontal.
bool FaceIsVertical(std::string_view faceShiftJis);

struct TextCounts {
    int lines = 1;
    int columns = 1;
};

// Lines end at LF; a TAB counts a flat 8 columns, every other byte (CR and both bytes of a
// two-byte character included) one. A single-line text gets one extra column. The text ends at
// its first zero byte.
TextCounts CountTextLines(std::string_view text);

// The text with a line break (LF alone) put before the character that would make a line longer
// than maxColumns columns, counted as CountTextLines counts them; a character that may not begin a
// line (、。」 small kana and the like) stays at the end of the line instead. 0 or less: as it is.
std::string WrapText(std::string_view text, int maxColumns);

// How many character columns fit in extent: the inverse of ColumnExtent, at least one.
int ColumnsWithin(int extent, int height, int width);

// Extent of c character columns: w x c with a fixed width w, else (h + 1) x c / 2.
int ColumnExtent(int height, int width, int columns);

// Recomputes the edges opposite the anchor corner: a vertical block keeps its right and top
// edges and is n x h wide; a horizontal block keeps its left and top edges and is n x h high.
void GrowFromAnchor(RECT& text, bool vertical, int height, int width, TextCounts counts);

// The frame a horizontal block turned by its escapement (tenths of a degree) needs; the text
// rectangle itself when the escapement is 0.
RECT FrameForEscapement(const RECT& text, int escapement, int height);

// Shadow displacement for an angle in degrees counter-clockwise from the x axis and a
// distance; y grows downward. The scales are the printer's; 1 on screen and in bitmaps.
POINT ShadowOffset(int angleDegrees, int distance, double xScale = 1.0, double yScale = 1.0);
