#include <gtest/gtest.h>

#include <string>

#include "text/TextLayout.h"

namespace {

TEST(CountTextLines, CountsLinesAndWidestLine)
{
    struct Case {
        std::string text;
        int lines;
        int columns;
    };
    const Case cases[] = {
        {"ABC", 1, 4},  // single line: one spare column
        {"AB\r\nCDE", 2, 3},  // the CR counts on the first line
        {"\tA", 1, 10},  // a flat 8 for the TAB
        {"", 1, 1},  // empty text
        {"\x82\xa0\x82\xa2", 1, 5},  // two full-width characters, two bytes each
        {"A\nBBBB\nCC", 3, 4},  // LF alone ends a line
        {"ABC\n", 2, 3},  // a trailing break makes an empty last line
        {std::string("AB\0CDEFG", 8), 1, 3},  // the text ends at its first zero byte
    };
    for (const Case& c : cases) {
        const TextCounts counts = CountTextLines(c.text);
        EXPECT_EQ(counts.lines, c.lines) << c.text;
        EXPECT_EQ(counts.columns, c.columns) << c.text;
    }
}

TEST(GrowFromAnchor, HorizontalAndVerticalRectangles)
{
    // "ABC" in the default 18-unit font: 38 wide, 18 high from the top-left anchor.
    RECT text{5, 5, 0, 0};
    GrowFromAnchor(text, false, 18, 0, {1, 4});
    EXPECT_EQ(text, (RECT{5, 5, 43, 23}));

    // "AB" CR LF "CDE": (19 x 3) / 2 = 28 wide, two lines high.
    text = {10, 20, 0, 0};
    GrowFromAnchor(text, false, 18, 0, {2, 3});
    EXPECT_EQ(text, (RECT{10, 20, 38, 56}));

    // Three columns anchored at right edge 300 reach left to 246.
    text = {0, 50, 300, 0};
    GrowFromAnchor(text, true, 18, 0, {3, 4});
    EXPECT_EQ(text, (RECT{246, 50, 300, 88}));

    // A fixed width sets the extent per column.
    text = {0, 0, 0, 0};
    GrowFromAnchor(text, false, 18, 10, {1, 10});
    EXPECT_EQ(text, (RECT{0, 0, 100, 18}));
}

TEST(GrowFromAnchor, HugeTextStaysWithinRange)
{
    RECT text{0, 0, 0, 0};
    GrowFromAnchor(text, false, 500, 0, {1, 1 << 30});
    EXPECT_GT(text.right, 0);
    EXPECT_GT(text.bottom, 0);
}

TEST(ShadowOffset, PiAsThreePointOneFourAndTruncation)
{
    struct Case {
        int angle;
        int distance;
        POINT offset;
    };
    const Case cases[] = {
        {-45, 10, {7, 7}},  // the default: right and down
        {90, 10, {0, -9}},  // 9 up, not 10
        {180, 10, {-9, 0}},  // 9 left
        {135, 10, {-7, -7}}, {0, 10, {10, 0}}, {-90, 10, {0, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShadowOffset(c.angle, c.distance), c.offset) << c.angle;
}

TEST(ShadowOffset, PrinterScalesEachAxis)
{
    EXPECT_EQ(ShadowOffset(-45, 10, 4.0, 2.0), (POINT{28, 14}));
}

TEST(FrameForEscapement, EachBranch)
{
    const RECT text{100, 200, 200, 218};  // 100 wide, 18 high
    struct Case {
        int escapement;
        RECT frame;
    };
    const Case cases[] = {
        {0, text},
        // top raised by 70, right = left + 70 + 18
        {450, {100, 130, 188, 218}},
        // sin and cos of 1350 tenths: S = 70, C = -70
        {1350, {30, 112, 118, 200}},
        // 2250: S = -70, C = -70
        {2250, {12, 182, 100, 270}},
        // 3150: S = -70, C = 70; left moves by trunc(18 x sin) = -12
        {3150, {88, 200, 188, 288}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameForEscapement(text, c.escapement, 18), c.frame) << c.escapement;
}

TEST(FaceIsVertical, SingleByteAtSignOnly)
{
    EXPECT_TRUE(FaceIsVertical("@\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9"));
    EXPECT_FALSE(FaceIsVertical("\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9"));
    // "ＭＳ　明朝" with an ideographic space (0x81 0x40): the 0x40 is a trail byte, not '@'.
    EXPECT_FALSE(FaceIsVertical("\x82\x6C\x82\x72\x81\x40\x96\xBE\x92\xA9"));
    EXPECT_TRUE(FaceIsVertical("IPA@Mincho"));
    EXPECT_FALSE(FaceIsVertical(""));
}

}  // namespace
