/*
 * Rotates masked pictures and checks where pixels land, how the result is cropped and how gaps are
 * closed. Source pixels are mapped forward into a work square, so rounding can put two on one spot
 * and leave another empty; filling then closes such holes. Small pictures with known colours pin
 * down single rules, and a plain reimplementation of the whole mapping serves as the reference for
 * large noisy ones. Grids are written top row first, whereas pixel lookups count rows from the
 * bottom. A last table checks the size at which a rotated picture is displayed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PictureOpsFixture.h"
#include "imaging/DibPalette.h"
#include "imaging/DibRotate.h"

namespace {
using Grid = std::vector<std::string>;

// Encodes the source position in the colour, so a result pixel tells where it came from: column
// 37, row 12 becomes (38, 13, 7). The added 1 and the fixed 7 keep it from being black, which
// marks an empty pixel. Coordinates must stay below 255 to fit a channel.
Rgb Origin(int x, int row)
{
    return {x + 1, row + 1, 7};
}

DibBlock FullMask(int width, int height)
{
    return MaskFromGrid(Grid(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '#')));
}

// Transparent pixels with two opposite shown neighbours: what hole filling closes.
int CountHoles(const DibBlock& mask)
{
    const Grid g = GridOf(mask);
    const int h = static_cast<int>(g.size());
    const int w = h ? static_cast<int>(g[0].size()) : 0;
    // Outside the grid counts as not shown, so a pixel at the border is a hole only through a pair
    // that lies wholly inside.
    auto set = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && g[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
    };
    int holes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!set(x, y) && ((set(x - 1, y) && set(x + 1, y)) || (set(x, y - 1) && set(x, y + 1)) ||
                               (set(x - 1, y - 1) && set(x + 1, y + 1)) || (set(x + 1, y - 1) && set(x - 1, y + 1))))
                ++holes;
    return holes;
}

// Calls fn(x, row) for every shown pixel of a mask, rows counted from the bottom.
template <typename Fn>
void ForEachShown(const DibBlock& mask, Fn fn)
{
    // The grid has its top row first, hence h - 1 - y for the row passed on. With an empty grid
    // the outer loop does not run, so g[0] is not touched.
    const Grid g = GridOf(mask);
    const int h = static_cast<int>(g.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < static_cast<int>(g[0].size()); ++x) {
            if (g[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#')
                fn(x, h - 1 - y);
        }
    }
}

bool SameBytes(const DibBlock& a, const DibBlock& b)
{
    // Sizes are compared first because memcmp reads a.Size() bytes from both blocks. Header, table
    // and row padding count as well as pixels.
    return a.Size() == b.Size() && std::memcmp(a.Data(), b.Data(), a.Size()) == 0;
}

// A CPalette on which nothing was created, passed where the caller has no palette to offer.
const CPalette kNoPalette;
}  // namespace

TEST(DibRotateMasked, QuarterTurnOfAHundredByFifty)
{
    // F = trunc(hypot(100, 50) + 1) = 112; the shown pixels land in a 50 x 100 box.
    const DibBlock picture = MakeTrueColour(100, 50, Origin);
    // Traced for source (37, 12): its offset from the centre (50, 25) is (-13, -13), which turns
    // into (13, -13) and lands on (69, 43) around the work centre 56. The shown area starts at
    // (32, 6), so the pixel ends at column 37, row 37.
    const MaskedPicture r = DibRotateMasked(picture, FullMask(100, 50), kNoPalette, 100, 90, true);
    ASSERT_TRUE(r.picture);
    ASSERT_TRUE(r.mask);
    ASSERT_EQ(DibGetWidth(r.picture.Data()), 50);
    ASSERT_EQ(DibGetHeight(r.picture.Data()), 100);
    ASSERT_EQ(DibGetWidth(r.mask.Data()), 50);
    EXPECT_EQ(CountHoles(r.mask), 0);
    // Counter-clockwise: source column x becomes row x, source row r becomes column 49 - r.
    for (const auto& [x, row] : {std::pair{0, 0}, {99, 0}, {0, 49}, {99, 49}, {37, 12}})
        EXPECT_EQ(ColourAt(r.picture, 49 - row, x), Origin(x, row)) << "source " << x << ',' << row;
}

TEST(DibRotateMasked, NoTurnCropsToTheShownPixels)
{
    const DibBlock picture = MakeTrueColour(6, 5, Origin);
    // The shown pixels span columns 2 to 4 and three lines, so the crop is 3 x 3. Its centre is
    // hidden but has shown pixels above and below, which makes it a hole. The pixel to its right
    // has no complete pair inside the crop and stays hidden.
    const DibBlock mask = MaskFromGrid({"......", "..##..", "..#...", "..###.", "......"});
    const MaskedPicture r = DibRotateMasked(picture, mask, kNoPalette, 100, 0, true);
    ASSERT_TRUE(r.mask);
    EXPECT_EQ(GridOf(r.mask), (Grid{"##.", "##.", "###"})) << "the notch is a filled hole";
    // Rows count from the bottom here, so the lower left corner of the crop is source column 2,
    // row 1.
    EXPECT_EQ(ColourAt(r.picture, 0, 0), Origin(2, 1));
    EXPECT_EQ(ColourAt(r.picture, 2, 0), Origin(4, 1));
    EXPECT_EQ(ColourAt(r.picture, 1, 2), Origin(3, 3));
    // Without filling the notch stays open and black.
    const MaskedPicture open = DibRotateMasked(picture, mask, kNoPalette, 100, 0, false);
    EXPECT_EQ(GridOf(open.mask), (Grid{"##.", "#..", "###"}));
    EXPECT_EQ(ColourAt(open.picture, 1, 1), (Rgb{0, 0, 0}));
}

TEST(DibRotateMasked, FillingClosesTheHolesOfAnOddAngle)
{
    const Rgb colour{200, 100, 50};
    const DibBlock picture = MakeSolid(30, 20, colour);
    const MaskedPicture holed = DibRotateMasked(picture, FullMask(30, 20), kNoPalette, 100, 45, false);
    // Proves that this angle does leave holes; otherwise the check on the filled result could pass
    // without any filling.
    EXPECT_GT(CountHoles(holed.mask), 0);
    const MaskedPicture filled = DibRotateMasked(picture, FullMask(30, 20), kNoPalette, 100, 45, true);
    EXPECT_EQ(CountHoles(filled.mask), 0);
    // With one solid colour the mean of the neighbours is that colour exactly. A black, empty
    // neighbour taken into the mean would darken it and fail here.
    ForEachShown(filled.mask,
                 [&](int x, int row) { EXPECT_EQ(ColourAt(filled.picture, x, row), colour) << x << ',' << row; });
}

TEST(DibRotateMasked, FillsPaletteHolesWithTheNearestEntry)
{
    // Entry 0 black, entry 1 the picture's colour, entry 2 a near miss: holes must get 1.
    const std::vector<Rgb> table{{0, 0, 0}, {10, 200, 30}, {12, 190, 30}};
    const DibBlock picture = MakePalette(30, 20, table, [](int, int) { return uint8_t{1}; });
    CPalette palette;
    ASSERT_EQ(DibCreatePalette(picture, palette), 1);
    // Filling must pick the same entry with a palette supplied and without one. The cast gives
    // both list elements the same pointer type, which the deduced initializer list requires.
    for (const CPalette* given : {static_cast<const CPalette*>(&palette), &kNoPalette}) {
        const MaskedPicture r = DibRotateMasked(picture, FullMask(30, 20), *given, 100, 30, true);
        ASSERT_TRUE(r.picture);
        EXPECT_EQ(CountHoles(r.mask), 0);
        EXPECT_EQ(DibGetBitCount(r.picture.Data()), 8);
        ForEachShown(r.mask,
                     [&](int x, int row) { EXPECT_EQ(*FixturePixel(r.picture, x, row), 1) << x << ',' << row; });
    }
}

TEST(DibRotateMasked, KeepsThePictureWhenNothingIsShownOrItIsTiny)
{
    const DibBlock picture = MakeTrueColour(4, 3, Origin);
    // With no shown pixel there is no area to crop to, so picture and mask must come back byte for
    // byte, neither turned nor resized.
    const DibBlock hidden = MaskFromGrid({"....", "....", "...."});
    const MaskedPicture kept = DibRotateMasked(picture, hidden, kNoPalette, 100, 30, true);
    EXPECT_TRUE(SameBytes(kept.picture, picture));
    EXPECT_TRUE(SameBytes(kept.mask, hidden));

    // The smallest picture: the work square has side trunc(1.41 + 1) = 2 and centre 1. The pixel's
    // offset is 0, so it lands on (1, 1) at any angle and the crop is one pixel.
    const DibBlock dot = MakeSolid(1, 1, {9, 8, 7});
    const MaskedPicture one = DibRotateMasked(dot, FullMask(1, 1), kNoPalette, 100, 73, true);
    EXPECT_EQ(GridOf(one.mask), Grid{"#"});
    EXPECT_EQ(ColourAt(one.picture, 0, 0), (Rgb{9, 8, 7}));
}

TEST(DibRotateMasked, ReadsNoNeighbourOutsideTheWorkArea)
{
    // 2 x 3 at 0 degrees: F = 4 and the top row lands on the last work row, so the hole left by
    // the hidden corner has its upper neighbours beyond the mapped area.
    const MaskedPicture r =
        DibRotateMasked(MakeTrueColour(2, 3, Origin), MaskFromGrid({".#", "##", "##"}), kNoPalette, 100, 0, true);
    // The hidden corner has a shown pixel to its right, below it and diagonally below, but the
    // opposite one of each pair is outside. It is therefore no hole and the mask must come back
    // unchanged.
    EXPECT_EQ(GridOf(r.mask), (Grid{".#", "##", "##"}));
}

namespace {

// The result as the plain rule gives it: every shown pixel mapped in row order into the work
// square (the later one wins where two land together), cropped to where they landed, and with
// fill each hole closed in row order (a filled hole counts for the holes after it) with the mean
// of its neighbours that are not black.
struct Turned {
    // Both vectors hold width x height values row by row, indexed y * width + x, with rows
    // numbered as FixturePixel numbers them.
    int width = 0, height = 0;
    std::vector<uint8_t> mask;
    std::vector<Rgb> colour;
};

// At least one shown pixel must land in the work square: without one the bounds keep their start
// values and the width and height come out negative.
Turned TurnedByTheRule(const DibBlock& picture, const DibBlock& mask, int w, int h, int angle, bool fill)
{
    // Degrees to radians with pi rounded to 3.141592654. A slightly different factor could push a
    // coordinate lying near .5 to the other side of the rounding below.
    const double theta = angle * 0.017453292522222223;
    const int side = static_cast<int>(std::hypot(w, h) + 1.0);
    const int c = side / 2;
    std::vector<uint8_t> workMask(static_cast<size_t>(side) * side);
    std::vector<Rgb> workColour(workMask.size());
    // Start values are reversed so that the first pixel to land sets both ends of each range.
    int minX = side, maxX = 0, minY = side, maxY = 0;
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const uint8_t m = *FixturePixel(mask, x, row);
            if (m == 0)
                continue;
            // The halves are integer divisions, so a width of 301 turns around column 150 and not
            // 150.5.
            const double dx = x - w / 2, dy = row - h / 2;
            const double X = (dx * std::cos(theta) - dy * std::sin(theta)) + c;
            const double Y = (dy * std::cos(theta) + dx * std::sin(theta)) + c;
            // Rounds half up by truncating and adding the comparison: 43.5 gives 44, 43.4 gives
            // 43. A negative value truncates towards zero and is then dropped by the test below.
            const int xi = static_cast<int>(X) + (X - static_cast<int>(X) >= 0.5);
            const int yi = static_cast<int>(Y) + (Y - static_cast<int>(Y) >= 0.5);
            // Column 0 and row 0 of the work square are refused too, not just positions outside
            // it.
            if (xi <= 0 || xi >= side || yi <= 0 || yi >= side)
                continue;
            // A plain overwrite in row order is what makes the later of two pixels win, for mask
            // value and colour alike.
            workMask[static_cast<size_t>(yi) * side + xi] = m;
            workColour[static_cast<size_t>(yi) * side + xi] = ColourAt(picture, x, row);
            minX = std::min(minX, xi), maxX = std::max(maxX, xi), minY = std::min(minY, yi), maxY = std::max(maxY, yi);
        }
    // Both bounds are inclusive, hence the 1. For 100 x 50 at 90 degrees the columns run from 32
    // to 81 and the rows from 6 to 105, giving 50 x 100.
    Turned t{maxX - minX + 1, maxY - minY + 1, {}, {}};
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            t.mask.push_back(workMask[static_cast<size_t>(y) * side + x]);
            t.colour.push_back(workColour[static_cast<size_t>(y) * side + x]);
        }
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < t.width && y < t.height; };
    const auto at = [&](int x, int y) { return static_cast<size_t>(y) * t.width + x; };
    const auto set = [&](int x, int y) { return inside(x, y) && t.mask[at(x, y)] != 0; };
    for (int y = 0; fill && y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            if (set(x, y) || !((set(x - 1, y - 1) && set(x + 1, y + 1)) || (set(x, y - 1) && set(x, y + 1)) ||
                               (set(x + 1, y - 1) && set(x - 1, y + 1)) || (set(x - 1, y) && set(x + 1, y))))
                continue;
            // Written into the mask that set() reads, so a hole closed here can complete a pair
            // for pixels visited later. Collecting the holes first would give another result.
            t.mask[at(x, y)] = 255;
            Rgb sum;
            int count = 0;
            // Neighbours are chosen by colour and not by mask: empty pixels are black and drop
            // out, but so does a shown pixel that is truly black. Holes filled earlier take part
            // with their new colour.
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    if ((nx != x || ny != y) && inside(nx, ny) && t.colour[at(nx, ny)] != Rgb{}) {
                        const Rgb& n = t.colour[at(nx, ny)];
                        sum = {sum.r + n.r, sum.g + n.g, sum.b + n.b};
                        ++count;
                    }
            // Integer division rounds the mean down. If each neighbour is black, the hole stays
            // black although its mask value is now 255.
            if (count > 0)
                t.colour[at(x, y)] = {sum.r / count, sum.g / count, sum.b / count};
        }
    return t;
}

}  // namespace

TEST(DibRotateMasked, WherePixelsLandTogetherTheLaterOneInRowOrderWins)
{
    // Noisy pictures with masks of many values, wide and tall enough that the rotation shares its
    // rows out: every pixel of the result must be the one the plain rule gives, whatever order
    // the rotation works in, with and without filling.
    for (const auto& [w, h] : {std::pair{301, 203}, std::pair{97, 613}}) {
        const DibBlock picture = MakeTrueColour(w, h, [](int x, int row) {
            // Unsigned arithmetic wraps, which scatters the bits; three of the four bytes become
            // the channels. Neighbouring pixels thus differ, and a wrong winner shows up as a
            // wrong colour.
            const auto v = static_cast<unsigned>(x * 2654435761u ^ static_cast<unsigned>(row) * 40503u);
            return Rgb{static_cast<int>(v >> 24 & 0xFF), static_cast<int>(v >> 16 & 0xFF),
                       static_cast<int>(v >> 8 & 0xFF)};
        });
        DibBlock mask = FullMask(w, h);
        // Hides about one pixel in eleven and gives the others values from 1 to 250. Mask values
        // must travel unchanged, so they too reveal which source pixel won.
        for (int row = 0; row < h; ++row)
            for (int x = 0; x < w; ++x)
                *FixturePixel(mask, x, row) =
                    static_cast<uint8_t>((x * 7 + row * 13) % 11 == 0 ? 0 : 1 + (x + row) % 250);
        for (const bool fill : {false, true})
            for (int angle : {30, -45, 90, 133, -179, 7}) {
                const auto name = ::testing::Message() << w << "x" << h << " angle " << angle << " fill " << fill;
                const Turned expected = TurnedByTheRule(picture, mask, w, h, angle, fill);
                const MaskedPicture turned = DibRotateMasked(picture, mask, kNoPalette, 100, angle, fill);
                ASSERT_TRUE(turned.picture && turned.mask) << name;
                ASSERT_EQ(DibGetWidth(turned.picture.Data()), expected.width) << name;
                ASSERT_EQ(DibGetHeight(turned.picture.Data()), expected.height) << name;
                // Mismatches are counted and reported once per case. The size assertions above
                // must come first, because expected is indexed with its own width.
                int wrong = 0;
                for (int y = 0; y < expected.height; ++y)
                    for (int x = 0; x < expected.width; ++x) {
                        const size_t at = static_cast<size_t>(y) * expected.width + x;
                        wrong += *FixturePixel(turned.mask, x, y) != expected.mask[at] ||
                                 ColourAt(turned.picture, x, y) != expected.colour[at];
                    }
                EXPECT_EQ(wrong, 0) << name;
            }
    }
}

TEST(DibRotateMasked, RefusesAMaskOfAnotherSize)
{
    // The mask is one column narrower than the picture. Both results must be empty, not just one
    // of them.
    const MaskedPicture r = DibRotateMasked(MakeSolid(3, 3, {1, 1, 1}), FullMask(2, 3), kNoPalette, 100, 10, true);
    EXPECT_FALSE(r.picture);
    EXPECT_FALSE(r.mask);
}

TEST(RotatedDisplaySize, KeepsTheScaleWithinTheCard)
{
    struct Case {
        const char* name;
        int32_t display, natural, newWidth, newHeight;
        DisplaySize want;
    };
    // The scale is display / natural unless the result exceeds the 282 x 410 card. In the second
    // case 400 x 300 at scale 1 is too wide, so the scale drops to 282 / 400 = 0.705 and the
    // height 211.5 is cut to 211. In the third, 1000 at one half is 500, too tall, so 0.41 applies
    // and the width 49.2 becomes 49.
    const Case cases[] = {
        {"fits at half size", 150, 300, 200, 100, {100, 50}},
        {"too wide for a vertical card", 100, 100, 400, 300, {282, 211}},
        // 0.41f x 1000 rounds to 410 in single precision (409 in double).
        {"too tall", 50, 100, 120, 1000, {49, 410}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotatedDisplaySize(c.display, c.natural, c.newWidth, c.newHeight, 282, 410), c.want) << c.name;
}
