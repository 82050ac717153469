/*
 * Checks the two operations that move pixels about: mirroring, and squeezing a picture into a
 * trapezoid. Colour pictures carry each pixel's own coordinates as its colour, so a result can be
 * traced back to its source; masks are compared as text grids. Pixel rows count from the bottom
 * while grid lines run from the top, and both conventions appear side by side here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PictureOpsFixture.h"
#include "imaging/DibMirror.h"
#include "imaging/DibTrapezoid.h"

namespace {
using Grid = std::vector<std::string>;

// Colour of pixel (x, row) tells where it came from.
Rgb Origin(int x, int row)
{
    // The constant blue of 7 keeps even pixel (0, 0) different from the black that the trapezoid
    // leaves outside its slanted sides.
    return {x, row, 7};
}

Grid Filled(int width, int height)
{
    return Grid(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '#'));
}
}  // namespace

TEST(DibMirror, ReversesRowsOrColumnsInBothForms)
{
    // Three pixels make 9 bytes in a 12-byte row, so a left-right mirror that reversed the whole
    // stride would pull padding into the picture.
    const DibBlock colour = MakeTrueColour(3, 2, Origin);
    const DibBlock lr = DibMirrorLR(colour);
    const DibBlock ud = DibMirrorUD(colour);
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(ColourAt(lr, x, row), Origin(2 - x, row)) << "left-right at " << x << ',' << row;
            EXPECT_EQ(ColourAt(ud, x, row), Origin(x, 1 - row)) << "up-down at " << x << ',' << row;
        }

    const DibBlock mask = MaskFromGrid({"##..", "#..."});
    EXPECT_EQ(GridOf(DibMirrorLR(mask)), (Grid{"..##", "...#"}));
    EXPECT_EQ(GridOf(DibMirrorUD(mask)), (Grid{"#...", "##.."}));
}

TEST(DibMirror, OnePixelWideAndTwiceAreUnchanged)
{
    const DibBlock narrow = MakeTrueColour(1, 3, Origin);
    const DibBlock odd = MakeTrueColour(5, 3, Origin);
    const DibBlock palette = MaskFromGrid({"#..", ".#.", "..#", "##."});
    // Two of the pictures have row padding: one pixel leaves 1 byte over, and so do five (15 of
    // 16).
    struct Case {
        const char* name;
        // A reference, so the pictures must outlive the table; the results are held by value.
        const DibBlock& block;
        DibBlock result;
    };
    const Case cases[] = {
        {"1 wide, left-right", narrow, DibMirrorLR(narrow)},
        {"twice left-right", odd, DibMirrorLR(DibMirrorLR(odd))},
        {"twice up-down", odd, DibMirrorUD(DibMirrorUD(odd))},
        {"palette twice up-down", palette, DibMirrorUD(DibMirrorUD(palette))},
        {"1 x 1 up-down", narrow, DibMirrorUD(DibMirrorUD(narrow))},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.result.Size(), c.block.Size()) << c.name;
        // Compares the entire block, so header, colour table and padding have to survive as well
        // as the pixels.
        EXPECT_EQ(0, std::memcmp(c.result.Data(), c.block.Data(), c.block.Size())) << c.name;
    }
}

TEST(DibMirror, KeepsEachRowsPaddingInPlace)
{
    DibBlock picture = MakeTrueColour(1, 2, Origin);
    // One pixel takes 3 bytes, so byte 3 is the row's padding. Different marks in the two rows
    // show that an up-down mirror swaps the pixels alone and leaves the padding with its row.
    FixturePixel(picture, 0, 0)[3] = 0x11;
    FixturePixel(picture, 0, 1)[3] = 0x22;
    const DibBlock flipped = DibMirrorUD(picture);
    EXPECT_EQ(FixturePixel(flipped, 0, 0)[3], 0x11);
    EXPECT_EQ(FixturePixel(flipped, 0, 1)[3], 0x22);
    EXPECT_EQ(ColourAt(flipped, 0, 0), Origin(0, 1));
}

TEST(DibTrapezoid, NarrowsEachEdgeOfASmallMask)
{
    struct Case {
        TrapezoidEdge edge;
        int width;
        int height;
        Grid want;
    };
    // The slope is tan(atan2(0.5, 1)), a hair below 0.5, so an inset of exactly 1 truncates to 0
    // and only the outermost line or column (3 steps from the whole edge) is narrowed.
    const Case cases[] = {
        {TrapezoidEdge::Top, 8, 4, {".######.", "########", "########", "########"}},
        {TrapezoidEdge::Bottom, 8, 4, {"########", "########", "########", ".######."}},
        {TrapezoidEdge::Left, 4, 8, {".###", "####", "####", "####", "####", "####", "####", ".###"}},
        {TrapezoidEdge::Right, 4, 8, {"###.", "####", "####", "####", "####", "####", "####", "###."}},
    };
    for (const auto& c : cases) {
        const DibBlock result = DibTrapezoid(MaskFromGrid(Filled(c.width, c.height)), 50, c.edge);
        ASSERT_TRUE(result) << "edge " << static_cast<int>(c.edge);
        EXPECT_EQ(GridOf(result), c.want) << "edge " << static_cast<int>(c.edge);
    }
}

TEST(DibTrapezoid, TopEdgeOfAHundredSquare)
{
    const DibBlock picture = MakeTrueColour(100, 100, Origin);
    const DibBlock result = DibTrapezoid(picture, 50, TrapezoidEdge::Top);
    ASSERT_TRUE(result);
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(ColourAt(result, x, 0), Origin(x, 0)) << "bottom row, column " << x;
    // Top row: inset trunc(0.25 * 99) = 24, pixels squeezed into columns 24 to 75.
    EXPECT_EQ(ColourAt(result, 23, 99), (Rgb{0, 0, 0}));
    // A hundred pixels share the 52 columns from 24 to 75, so several fall on one column: here
    // pixels 0 and 1 both land on 24.
    EXPECT_EQ(ColourAt(result, 24, 99), Origin(1, 99)) << "the later of two pixels on one column wins";
    // The last pixel still reaches the last column of the squeezed row, and column 76 beyond it
    // stays black.
    EXPECT_EQ(ColourAt(result, 75, 99), Origin(99, 99));
    EXPECT_EQ(ColourAt(result, 76, 99), (Rgb{0, 0, 0}));
}

TEST(DibTrapezoid, LeftEdgeGivesColumnZeroTheLargestInset)
{
    // By the same 0.25 x 99 as the top edge, column 0 keeps rows 24 to 75, while column 99, at the
    // whole edge, keeps its full height.
    const DibBlock result = DibTrapezoid(MaskFromGrid(Filled(100, 100)), 50, TrapezoidEdge::Left);
    const Grid grid = GridOf(result);
    // Grid lines run from the top: DIB row r is line 99 - r.
    auto shown = [&](int x, int row) { return grid[static_cast<size_t>(99 - row)][static_cast<size_t>(x)] == '#'; };
    EXPECT_FALSE(shown(0, 23));
    EXPECT_TRUE(shown(0, 24));
    EXPECT_TRUE(shown(0, 75));
    EXPECT_FALSE(shown(0, 76));
    EXPECT_TRUE(shown(99, 0));
    EXPECT_TRUE(shown(99, 99));
}

TEST(DibTrapezoid, RefusesBadRatesAndSurvivesTinyPictures)
{
    const DibBlock mask = MaskFromGrid({"##", "##"});
    // The limits themselves are refused; the loop below shows that 1 and 99 are accepted.
    for (const int rate : {0, 100, -5})
        EXPECT_FALSE(DibTrapezoid(mask, rate, TrapezoidEdge::Top)) << "rate " << rate;
    for (const TrapezoidEdge edge :
         {TrapezoidEdge::Top, TrapezoidEdge::Bottom, TrapezoidEdge::Left, TrapezoidEdge::Right}) {
        // A single pixel is zero steps from the whole edge, so even a rate of 99 gives no inset
        // and the pixel stays.
        EXPECT_EQ(GridOf(DibTrapezoid(MaskFromGrid({"#"}), 99, edge)), Grid{"#"}) << static_cast<int>(edge);
        // The mask is one line high, a shape with no distance to slope over when Top or Bottom is
        // narrowed. Just the line count is checked, not which pixels remain.
        EXPECT_EQ(GridOf(DibTrapezoid(MaskFromGrid({"##########"}), 1, edge)).size(), 1u);
    }
}

TEST(DibTrapezoid, StoredNumbersBecomeEdgesOnlyInRange)
{
    // Edges are numbered from 1, so 0 means no edge, unlike the gradation's numbers, where 0 is a
    // valid choice.
    const struct {
        int number;
        std::optional<TrapezoidEdge> edge;
    } cases[] = {{0, std::nullopt},        {1, TrapezoidEdge::Top},   {2, TrapezoidEdge::Bottom},
                 {3, TrapezoidEdge::Left}, {4, TrapezoidEdge::Right}, {5, std::nullopt},
                 {-1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(TrapezoidEdgeFromNumber(c.number), c.edge) << c.number;
}
