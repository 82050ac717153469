/*
 * Checks the brightness gradation and the tiled watermark patterns. A gradation multiplies each
 * enabled channel by a percentage that follows a profile over columns, rows or a diagonal;
 * FactorRows makes those percentages readable by applying them to a plain grey of 100. The
 * watermark tests compare small tiles as text and check that the pattern's sides are the picture's
 * rounded up to multiples of four.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PictureOpsFixture.h"
#include "imaging/DibGradation.h"
#include "imaging/DibWatermark.h"

namespace {
// With every channel at 100, a channel's result is the factor itself (up to 255).
std::vector<std::vector<int>> FactorRows(int width, int height, GradationDirection direction, GradationShape shape,
                                         int max, int min, int pitch)
{
    // Since 100 x factor / 100 is the factor, the output can be compared with the profile
    // directly. Factors above 255 would be lost to the channel's limit, so the cases stay below
    // that.
    const DibBlock picture = MakeSolid(width, height, {100, 100, 100});
    const DibBlock result = DibGradation(picture, direction, shape, max, min, pitch, {});
    std::vector<std::vector<int>> rows;
    // A refused picture gives an empty list, which then fails the caller's comparison instead of
    // reading pixels from a null block.
    if (!result)
        return rows;
    // Rows are collected from the bottom up, the reverse of the text grids in the watermark tests
    // below.
    for (int r = 0; r < height; ++r) {
        std::vector<int> row;
        for (int x = 0; x < width; ++x)
            row.push_back(ColourAt(result, x, r).g);
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::vector<int>>;
using D = GradationDirection;
using S = GradationShape;
}  // namespace

TEST(DibGradation, RisingAcrossAHundredColumns)
{
    // The step is (150 - 50) / 100 = 1 per column. The profile starts at the minimum and stops one
    // step short of the maximum, at 149.
    const Rows rows = FactorRows(100, 1, D::Columns, S::Rising, 150, 50, 1);
    ASSERT_EQ(rows.size(), 1u);
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(rows[0][static_cast<size_t>(x)], 50 + x) << "column " << x;

    // A channel of 200 is halved at the left edge and saturates from factor 128 (column 78) on.
    const DibBlock result = DibGradation(MakeSolid(100, 1, {200, 0, 0}), D::Columns, S::Rising, 150, 50, 1, {});
    EXPECT_EQ(ColourAt(result, 0, 0).r, 100);
    // Factor 127 gives 200 x 127 / 100 = 254; one column on, 256 is held at 255 and must not wrap
    // round to 0.
    EXPECT_EQ(ColourAt(result, 77, 0).r, 254);
    EXPECT_EQ(ColourAt(result, 78, 0).r, 255);
    EXPECT_EQ(ColourAt(result, 99, 0).r, 255);
}

TEST(DibGradation, ProfilesOfEachShapeAndDirection)
{
    struct Case {
        const char* name;
        int width, height;
        GradationDirection direction;
        GradationShape shape;
        int max, min, pitch;
        Rows want;  // rows from the bottom
    };
    // Each profile divides the range of 100 by its period. Four columns make steps of 25; the
    // triangle climbs for half of its 8 columns, so it also moves by 25 and peaks in column 4. The
    // sine swings 50 either side of the middle, 100. With pitch 2, ten rows hold two periods of 5
    // in steps of 20. The two corner cases are mirror images of each other, row by row.
    const Case cases[] = {
        {"falling", 4, 1, D::Columns, S::Falling, 150, 50, 1, {{150, 125, 100, 75}}},
        {"triangle", 8, 1, D::Columns, S::Triangle, 150, 50, 1, {{50, 75, 100, 125, 150, 125, 100, 75}}},
        // The sine's 50 x 0.99999... is 50 once rounded to single precision.
        {"sine", 4, 1, D::Columns, S::Sine, 150, 50, 1, {{100, 150, 100, 50}}},
        {"min above max is swapped", 4, 1, D::Columns, S::Rising, 50, 150, 1, {{50, 75, 100, 125}}},
        {"pitch 2 stacks two teeth from the bottom",
         1,
         10,
         D::Rows,
         S::Rising,
         150,
         50,
         2,
         {{50}, {70}, {90}, {110}, {130}, {50}, {70}, {90}, {110}, {130}}},
        {"from the bottom-left corner", 3, 2, D::FromBottomLeft, S::Rising, 150, 50, 1, {{50, 50, 75}, {50, 75, 75}}},
        {"from the bottom-right corner", 3, 2, D::FromBottomRight, S::Rising, 150, 50, 1, {{75, 50, 50}, {75, 75, 50}}},
        {"equal bounds, sine", 3, 1, D::Columns, S::Sine, 80, 80, 1, {{80, 80, 80}}},
        {"equal bounds, triangle", 3, 1, D::Columns, S::Triangle, 120, 120, 1, {{120, 120, 120}}},
        // Period 3 div 2 = 1: triangle period 1 has no slope, the factor is the minimum.
        {"triangle with period 1", 3, 1, D::Columns, S::Triangle, 150, 50, 2, {{50, 50, 50}}},
        {"one pixel", 1, 1, D::FromBottomRight, S::Sine, 200, 0, 20, {{100}}},
    };
    // The one-pixel case asks for 20 periods in a single pixel and must still get a usable
    // profile: the sine starts at the middle of 0 and 200, which is 100.
    for (const auto& c : cases)
        EXPECT_EQ(FactorRows(c.width, c.height, c.direction, c.shape, c.max, c.min, c.pitch), c.want) << c.name;
}

TEST(DibGradation, DiagonalIndexBeyondTheProfileWraps)
{
    // 6 x 6: profile length 7, step 100 / 7. The top-right pixel has index
    // trunc(1.4142136 x 5) = 7, which wraps to 0; its neighbour has index 5.
    const Rows rows = FactorRows(6, 6, D::FromBottomLeft, S::Rising, 150, 50, 1);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[5][5], 50);
    // Index 5 gives 50 + 5 x 100 / 7 = 121.4, cut to 121. The brightness therefore drops sharply
    // at the far corner, from 121 back to the minimum.
    EXPECT_EQ(rows[5][4], 121);
    EXPECT_EQ(FactorRows(6, 6, D::FromBottomRight, S::Rising, 150, 50, 1)[5][0], 50)
        << "the same corner seen from the right";
}

TEST(DibGradation, ChangesOnlyEnabledChannelsOfTrueColour)
{
    // Equal bounds make the factor 50 everywhere, so the halved red and blue stand out against a
    // green that keeps its 100, wherever the pixel lies.
    const DibBlock result =
        DibGradation(MakeSolid(2, 1, {100, 100, 100}), D::Rows, S::Rising, 50, 50, 1, {true, false, true});
    EXPECT_EQ(ColourAt(result, 1, 0), (Rgb{50, 100, 50}));
    const DibBlock palette = MakePalette(2, 2, {{1, 2, 3}}, [](int, int) { return uint8_t{0}; });
    // A palette picture is refused with a null block, as changing its pixels would change indices
    // and not brightness.
    EXPECT_FALSE(DibGradation(palette, D::Columns, S::Rising, 150, 50, 1, {}));
    EXPECT_TRUE(DibGradation(MakeSolid(2, 2, {}), D::Columns, S::Rising, 150, 50, 0, {})) << "pitch 0 taken as 1";
}

TEST(DibGradation, StoredNumbersBecomeDirectionsAndShapesOnlyInRange)
{
    // One table serves both conversions, as they accept the same range of 0 to 3. The order
    // matters for stored values: 2 is the bottom right corner and 3 the bottom left.
    const struct {
        int number;
        std::optional<GradationDirection> direction;
        std::optional<GradationShape> shape;
    } cases[] = {
        {-1, std::nullopt, std::nullopt},     {0, D::Columns, S::Rising},      {1, D::Rows, S::Falling},
        {2, D::FromBottomRight, S::Triangle}, {3, D::FromBottomLeft, S::Sine}, {4, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GradationDirectionFromNumber(c.number), c.direction) << c.number;
        EXPECT_EQ(GradationShapeFromNumber(c.number), c.shape) << c.number;
    }
}

TEST(DibWatermarkPattern, TilesEachTypeOverTheRoundedSize)
{
    struct Case {
        int type;
        std::vector<std::string> want;  // top row first: DIB rows 3, 2, 1, 0
    };
    // A 3 x 2 picture rounds up to 4 x 4, so one whole tile is visible. Types 7 and -1 give a
    // pattern with nothing shown, not a null block.
    const Case cases[] = {
        {0, {"....", "####", "....", "####"}},  {1, {"#.#.", "#.#.", "#.#.", "#.#."}},
        {2, {"....", "#.#.", "....", "#.#."}},  {3, {".#.#", "#.#.", ".#.#", "#.#."}},
        {4, {"#..#", ".##.", ".##.", "#..#"}},  {5, {"#..#", "..#.", ".#..", "#..#"}},
        {6, {"####", "####", "####", "####"}},  {7, {"....", "....", "....", "...."}},
        {-1, {"....", "....", "....", "...."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridOf(DibWatermarkPattern(MakeSolid(3, 2, {}), c.type)), c.want) << "type " << c.type;

    // Five rounds up to 8, so the tile appears twice each way, and the bottom row still starts
    // shown.
    const DibBlock pattern = DibWatermarkPattern(MakeSolid(5, 5, {}), 3);
    EXPECT_EQ(GridOf(pattern), (std::vector<std::string>{".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                                                         "#.#.#.#.", ".#.#.#.#", "#.#.#.#."}));
    // 1064 bytes of header and full colour table, then 64 pixels; a width that is a multiple of
    // four needs no row padding.
    EXPECT_EQ(pattern.Size(), 1064u + 64u);
    // Shown pixels use the last entry, so it has to be white; its neighbour stays black.
    EXPECT_EQ(TableEntry(pattern, 255), (Rgb{255, 255, 255}));
    EXPECT_EQ(TableEntry(pattern, 254), (Rgb{0, 0, 0}));
}

TEST(DibWatermarkPattern, SizesFromAnyPicture)
{
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    // Sides already divisible by four are kept, 9 x 13 becomes 12 x 16, and an empty picture
    // yields a valid block with header and table but no pixels. That differs from the null block
    // below, which gives null back.
    for (const Case c : {Case{1, 1, 4, 4}, Case{4, 4, 4, 4}, Case{9, 13, 12, 16}, Case{0, 0, 0, 0}}) {
        const DibBlock pattern = DibWatermarkPattern(MakeSolid(c.width, c.height, {}), 6);
        ASSERT_TRUE(pattern) << c.width << 'x' << c.height;
        EXPECT_EQ(DibGetWidth(pattern.Data()), c.wantWidth);
        EXPECT_EQ(DibGetHeight(pattern.Data()), c.wantHeight);
        EXPECT_EQ(pattern.Size(), 1064u + size_t(c.wantWidth) * size_t(c.wantHeight));
    }
    EXPECT_FALSE(DibWatermarkPattern(DibBlock{}, 1));
}
