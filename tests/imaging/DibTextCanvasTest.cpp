/*
 * Builds a small 8-bit canvas and checks its size, white pixels and colour table, then that a
 * negative width gives an empty block.
 */
#include <gtest/gtest.h>

#include "DibTestBlocks.h"
#include "imaging/DibTextCanvas.h"

using dibtest::Entry;
using dibtest::Rgb;

TEST(DibNewTextCanvas, FixedTableAndWhitePixels)
{
    const DibBlock canvas = DibNewTextCanvas(3, 2, RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(100, 200, 250));
    ASSERT_TRUE(canvas);
    // A 40-byte header and 256 four-byte entries make 1064; a 3-pixel row is padded to 4 bytes.
    EXPECT_EQ(canvas.Size(), 1064u + 4u * 2u);
    EXPECT_EQ(dibtest::Pixels8(canvas), (std::vector<std::vector<uint8_t>>(2, {255, 255, 255})));
    EXPECT_EQ(canvas.Data()[1064 + 3], 0);  // row padding stays zero

    struct Case {
        size_t index;
        Rgb want;
    };
    // Entry 101 is the last colour at 70 percent, and 102 is it at 125 percent capped at 255: 250
    // would become 312.
    const Case cases[] = {
        {0, {254, 254, 254}},   {1, {0, 0, 0}},         {99, {0, 0, 0}},        {100, {100, 200, 250}},
        {101, {70, 140, 175}},  {102, {125, 250, 255}}, {151, {7, 8, 9}},       {153, {1, 2, 3}},
        {201, {255, 0, 0}},     {208, {255, 200, 255}}, {216, {166, 202, 240}}, {217, {0, 0, 0}},
        {250, {240, 240, 240}}, {252, {4, 5, 6}},       {253, {0, 0, 0}},       {254, {254, 254, 254}},
        {255, {255, 255, 255}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Entry(canvas, c.index), c.want) << "entry " << c.index;
    EXPECT_FALSE(DibNewTextCanvas(-1, 2, 0, 0, 0, 0));
}
