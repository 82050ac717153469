// Trims and frames: the kept rectangle's pixels in both forms, refused rectangles, the frame's
// shapes fitted to the picture, its border along the inside of the shape's edge (wider at a
// polaroid's bottom) in its colour or a fill's pixels, the feathered edge thinning the mask, a palette picture with a border
// coming back in true colour.
#include <gtest/gtest.h>

#include <tuple>

#include "DibTestBlocks.h"
#include "imaging/DibCrop.h"
#include "imaging/DibFrame.h"
#include "imaging/DibLayout.h"
#include "imaging/DibMask.h"

using namespace dibtest;

namespace {

std::vector<std::vector<Rgb>> Gradient(int width, int height)
{
    std::vector<std::vector<Rgb>> rows(static_cast<size_t>(height), std::vector<Rgb>(static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = {uint8_t(x * 4), uint8_t(y * 4), 7};
    return rows;
}

// An all-shown mask of the picture's size.
DibBlock ShownMask(int width, int height)
{
    return Palette8({{0, 0, 0}},
                    std::vector<std::vector<uint8_t>>(static_cast<size_t>(height),
                                                      std::vector<uint8_t>(static_cast<size_t>(width), 255)));
}

uint8_t MaskAt(const DibBlock& mask, int x, int y)
{
    return Pixels8(mask)[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

Rgb ColourAt(const DibBlock& picture, int x, int y)
{
    const auto layout = DibLayoutOf(picture);
    const uint8_t* px = layout->Row(picture.Data(), layout->height - 1 - y) + 3 * static_cast<size_t>(x);
    return {px[2], px[1], px[0]};
}

TEST(DibCrop, KeepsExactlyTheRectangleInBothForms)
{
    const DibBlock picture = True24(Gradient(9, 7));
    const DibBlock cut = DibCrop(picture, {2, 1, 7, 5});
    ASSERT_FALSE(cut.IsNull());
    EXPECT_EQ(DibGetWidth(cut.Data()), 5);
    EXPECT_EQ(DibGetHeight(cut.Data()), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(ColourAt(cut, x, y), (Rgb{uint8_t((x + 2) * 4), uint8_t((y + 1) * 4), 7})) << x << "," << y;

    const DibBlock palette = Palette8({{1, 2, 3}, {4, 5, 6}}, {{0, 1, 0}, {1, 1, 0}, {0, 0, 1}});
    const DibBlock part = DibCrop(palette, {1, 1, 3, 3});
    EXPECT_EQ(Pixels8(part), (std::vector<std::vector<uint8_t>>{{1, 0}, {0, 1}}));
    EXPECT_EQ(std::vector<uint8_t>(part.Data() + kColourTableOffset, part.Data() + kColourTableOffset + 8),
              std::vector<uint8_t>(palette.Data() + kColourTableOffset, palette.Data() + kColourTableOffset + 8));
}

TEST(DibCrop, RefusesRectanglesThatAreEmptyOrLeaveThePicture)
{
    const DibBlock picture = True24(Gradient(4, 3));
    for (const PixelRect rect : {PixelRect{0, 0, 5, 3}, PixelRect{0, 0, 4, 4}, PixelRect{-1, 0, 2, 2},
                                 PixelRect{2, 1, 2, 3}, PixelRect{1, 2, 3, 1}})
        EXPECT_TRUE(DibCrop(picture, rect).IsNull()) << rect.left << " " << rect.top << " " << rect.right;
    EXPECT_TRUE(DibCrop(DibBlock{}, {0, 0, 1, 1}).IsNull());
    EXPECT_FALSE(DibCrop(picture, {0, 0, 4, 3}).IsNull());
}

TEST(FrameShape, EachShapeKeepsItsMiddleAndLosesItsCorners)
{
    for (int n = 0; n < kFrameShapeCount; ++n) {
        const FrameShape shape = *FrameShapeFromNumber(n);
        SCOPED_TRACE(n);
        const bool rectangular = IsRectangularFrame(shape);
        // A fan's middle is its cut-out pivot; its body lies above.
        EXPECT_TRUE(InsideFrameShape(shape, 50, shape == FrameShape::Fan ? 25 : 40, 100, 80));
        EXPECT_EQ(InsideFrameShape(shape, 0, 0, 100, 80), rectangular);
        EXPECT_EQ(InsideFrameShape(shape, 99, 79, 100, 80), rectangular);
        EXPECT_FALSE(InsideFrameShape(shape, 100, 40, 100, 80));
    }
    EXPECT_FALSE(FrameShapeFromNumber(kFrameShapeCount));
    EXPECT_FALSE(FrameShapeFromNumber(-1));
    // A heart's notch at the top middle and its point at the bottom.
    EXPECT_FALSE(InsideFrameShape(FrameShape::Heart, 50, 8, 100, 100));
    EXPECT_TRUE(InsideFrameShape(FrameShape::Heart, 25, 25, 100, 100));
    EXPECT_FALSE(InsideFrameShape(FrameShape::Heart, 20, 90, 100, 100));
    // The circle is the largest one, centred in a wide picture.
    EXPECT_FALSE(InsideFrameShape(FrameShape::Circle, 9, 40, 100, 80));
    EXPECT_TRUE(InsideFrameShape(FrameShape::Circle, 11, 40, 100, 80));
}

TEST(DibFrame, MasksByTheShapeAndPaintsTheBorderInsideIt)
{
    const DibBlock picture = True24(Gradient(40, 40));
    const FramedPicture framed = DibFrame(picture, ShownMask(40, 40), {FrameShape::Circle, 10, 0, 250, 0, 0});
    ASSERT_FALSE(framed.picture.IsNull());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(MaskAt(framed.mask, x, y) != 0, InsideFrameShape(FrameShape::Circle, x, y, 40, 40));
    // 10 % of 40: four pixels of red along the inside of the circle's edge, the middle untouched.
    EXPECT_EQ(ColourAt(framed.picture, 20, 1), (Rgb{250, 0, 0}));
    EXPECT_EQ(ColourAt(framed.picture, 20, 3), (Rgb{250, 0, 0}));
    EXPECT_EQ(ColourAt(framed.picture, 20, 6), ColourAt(picture, 20, 6));
    EXPECT_EQ(ColourAt(framed.picture, 20, 20), ColourAt(picture, 20, 20));
}

TEST(DibFrame, ABorderFillGivesTheBorderItsPixelsAndAFillOfOtherSidesIsPassedOver)
{
    const DibBlock picture = True24(Gradient(40, 30));
    std::vector<std::vector<Rgb>> pattern(30, std::vector<Rgb>(40));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            pattern[size_t(y)][size_t(x)] = {uint8_t(200 - x), 33, uint8_t(y)};
    const DibBlock fill = True24(pattern);
    const FrameStyle style{FrameShape::Border, 10, 0, 250, 0, 0};
    EXPECT_EQ(FrameBorderPixels(style, 40, 30), 3);
    const FramedPicture framed = DibFrame(picture, ShownMask(40, 30), style, &fill);
    for (const auto& [x, y, border] : {std::tuple{0, 0, true}, std::tuple{2, 15, true}, std::tuple{3, 15, false},
                                       std::tuple{39, 29, true}, std::tuple{20, 27, true}, std::tuple{20, 26, false}})
        EXPECT_EQ(ColourAt(framed.picture, x, y), border ? ColourAt(fill, x, y) : ColourAt(picture, x, y))
            << x << "," << y;
    const DibBlock smaller = True24(Gradient(39, 30));
    EXPECT_EQ(ColourAt(DibFrame(picture, ShownMask(40, 30), style, &smaller).picture, 0, 0), (Rgb{250, 0, 0}));
}

TEST(DibFrame, APolaroidKeepsThePictureWholeWithAWiderBottom)
{
    const DibBlock picture = True24(Gradient(40, 60));
    const FramedPicture framed = DibFrame(picture, ShownMask(40, 60), {FrameShape::Polaroid, 0, 0, 255, 255, 255});
    // Without a width it takes 5 % of the shorter side (2 pixels), three times that at the bottom.
    for (const auto& [x, y, white] : {std::tuple{1, 30, true}, std::tuple{2, 30, false}, std::tuple{20, 1, true},
                                      std::tuple{20, 2, false}, std::tuple{20, 54, true}, std::tuple{20, 53, false}})
        EXPECT_EQ(ColourAt(framed.picture, x, y) == (Rgb{255, 255, 255}), white) << x << "," << y;
    EXPECT_EQ(Pixels8(framed.mask), Pixels8(ShownMask(40, 60)));
}

TEST(DibFrame, AFeatheredEdgeThinsTheMaskTowardsTheEdgeOnly)
{
    const DibBlock picture = True24(Gradient(64, 64));
    const FramedPicture framed = DibFrame(picture, ShownMask(64, 64), {FrameShape::Border, 1, 25, 255, 255, 255});
    const auto shownIn = [&](int from, int to) {
        int shown = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = from; x < to; ++x)
                shown += MaskAt(framed.mask, x, y) != 0;
        return shown;
    };
    // 25 % of 64: a 16-pixel band, thinner the nearer the edge; the middle wholly shown.
    EXPECT_LT(shownIn(0, 4), shownIn(8, 12));
    EXPECT_LT(shownIn(8, 12), 64 * 4);
    for (int x = 20; x < 44; ++x)
        EXPECT_NE(MaskAt(framed.mask, x, 32), 0);
}

TEST(DibFrame, APalettePictureWithABorderComesBackInTrueColour)
{
    const DibBlock palette =
        Palette8({{10, 20, 30}}, std::vector<std::vector<uint8_t>>(20, std::vector<uint8_t>(20, 0)));
    const FramedPicture bordered = DibFrame(palette, ShownMask(20, 20), {FrameShape::Ellipse, 10, 0, 0, 0, 200});
    ASSERT_FALSE(bordered.picture.IsNull());
    EXPECT_EQ(DibGetBitCount(bordered.picture.Data()), 24);
    EXPECT_EQ(ColourAt(bordered.picture, 10, 10), (Rgb{10, 20, 30}));
    const FramedPicture plain = DibFrame(palette, ShownMask(20, 20), {FrameShape::Ellipse, 0, 0, 0, 0, 0});
    EXPECT_EQ(DibGetBitCount(plain.picture.Data()), 8);
    // Picture and mask of different sizes are refused.
    EXPECT_TRUE(DibFrame(palette, ShownMask(19, 20), {}).picture.IsNull());
}

}  // namespace
