#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/CRgn.h"

namespace {
// The region's pixels in the box (0, 0)-(width, height) as rows of '#' and '.'.
std::vector<std::string> Raster(const CRgn& region, int width, int height)
{
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += region.PtInRegion(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

CRgn Make(const std::vector<POINT>& points, PolyFillMode mode)
{
    CRgn region;
    EXPECT_EQ(region.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), mode), 1);
    return region;
}
}  // namespace

TEST(CRgn, RectangleHoldsTheTopLeftPixelsOnly)
{
    const CRgn region = Make({{1, 1}, {4, 1}, {4, 3}, {1, 3}}, PolyFillMode::Winding);
    const std::vector<std::string> want = {
        ".....",
        ".###.",
        ".###.",
        ".....",
    };
    EXPECT_EQ(Raster(region, 5, 4), want);
}

TEST(CRgn, SelfCrossingOutlineDependsOnTheFillRule)
{
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    const std::vector<POINT> star = {{5, 0}, {8, 10}, {0, 3}, {10, 3}, {2, 10}};
    const CRgn winding = Make(star, PolyFillMode::Winding);
    const CRgn alternate = Make(star, PolyFillMode::Alternate);
    EXPECT_TRUE(winding.PtInRegion(5, 5));
    EXPECT_FALSE(alternate.PtInRegion(5, 5));
    // A point of the star is inside under both rules.
    EXPECT_TRUE(winding.PtInRegion(5, 2));
    EXPECT_TRUE(alternate.PtInRegion(5, 2));
}

TEST(CRgn, TwoLoopsOfOneOutlineWoundTheSameWay)
{
    // Two overlapping squares traced in the same direction: the overlap winds twice.
    const std::vector<POINT> loops = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 0}, {6, 0}, {6, 4}, {2, 4}, {2, 0}};
    EXPECT_TRUE(Make(loops, PolyFillMode::Winding).PtInRegion(3, 2));
    EXPECT_FALSE(Make(loops, PolyFillMode::Alternate).PtInRegion(3, 2));
    EXPECT_TRUE(Make(loops, PolyFillMode::Alternate).PtInRegion(1, 2));
}

TEST(CRgn, TriangleEdgesFollowThePixelCentres)
{
    // Centres on the diagonal lie on a right-hand edge and stay outside.
    const CRgn region = Make({{0, 0}, {6, 6}, {0, 6}}, PolyFillMode::Alternate);
    const std::vector<std::string> want = {
        "......", "#.....", "##....", "###...", "####..", "#####.",
    };
    EXPECT_EQ(Raster(region, 6, 6), want);
}

TEST(CRgn, DegenerateOutlines)
{
    CRgn region;
    const POINT one[] = {{3, 3}};
    EXPECT_EQ(region.CreatePolygonRgn(one, 1, PolyFillMode::Winding), 0);
    EXPECT_EQ(region.CreatePolygonRgn(nullptr, 0, PolyFillMode::Winding), 0);
    const POINT flat[] = {{0, 2}, {9, 2}, {4, 2}};
    ASSERT_EQ(region.CreatePolygonRgn(flat, 3, PolyFillMode::Winding), 1);
    EXPECT_FALSE(region.PtInRegion(4, 2));
    const POINT tall[] = {{0, -2000000}, {5, 2000000}, {0, 2000000}};
    EXPECT_EQ(region.CreatePolygonRgn(tall, 3, PolyFillMode::Winding), 0);
    // Far-away queries on a real region.
    const CRgn square = Make({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, PolyFillMode::Winding);
    EXPECT_FALSE(square.PtInRegion(INT32_MIN, INT32_MIN));
    EXPECT_FALSE(square.PtInRegion(INT32_MAX, INT32_MAX));
    EXPECT_FALSE(square.PtInRegion(1, 2));
}
