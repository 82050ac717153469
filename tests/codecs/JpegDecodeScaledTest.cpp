/*
 * Tests decoding a JPEG at reduced size, where a function passed by the caller receives the stored
 * size and returns the divisor. The fixtures are encoded in memory with red above blue, so row
 * order shows in the colours. Divisors 1, 2, 4 and 8 must work, while the other values tried and
 * broken input must give an empty picture.
 */
#include <gtest/gtest.h>

#include "codecs/JpegDecode.h"
#include "codecs/JpegTestSupport.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

// Top half red, bottom half blue.
JpegFixture RedOverBlue(uint32_t width, uint32_t height)
{
    JpegFixture f;
    f.width = width;
    f.height = height;
    // height is captured by value because the function is called after RedOverBlue has returned.
    f.sample = [height](uint32_t, uint32_t y) {
        return y < height / 2 ? std::vector<uint8_t>{255, 0, 0} : std::vector<uint8_t>{0, 0, 255};
    };
    return f;
}

// Red and blue of the first pixel of the top (y 0) or bottom DIB row.
std::pair<int, int> RedBlueAt(const DibBlock& block, bool top)
{
    const uint8_t* dib = block.Data();
    const int width = DibGetWidth(dib);
    const int height = DibGetHeight(dib);
    // DIB rows run bottom-up, so the picture's top row is stored last. Pixels are blue, green,
    // red, which puts red at offset 2.
    const uint8_t* row =
        DibGetBits(dib) + DibRowStride(3 * static_cast<size_t>(width)) * static_cast<size_t>(top ? height - 1 : 0);
    return {row[2], row[0]};
}

}  // namespace

TEST(JpegDecodeScaled, ShrinksByTheChosenDivisorAndReportsTheStoredSize)
{
    const std::vector<uint8_t> bytes = EncodeJpeg(RedOverBlue(100, 75));
    struct Case {
        unsigned divisor;
        int width, height;
    };
    // Scaled sizes round up: 75 / 2 = 37.5 gives 38, and 100 / 8 = 12.5 gives 13.
    for (const Case& c : {Case{1, 100, 75}, Case{2, 50, 38}, Case{4, 25, 19}, Case{8, 13, 10}}) {
        // Starting at zero proves that the chooser was really called with the stored size.
        uint32_t askedWidth = 0, askedHeight = 0;
        const JpegPicture result = JpegDecodeScaledBytes(bytes.data(), bytes.size(), [&](uint32_t w, uint32_t h) {
            askedWidth = w;
            askedHeight = h;
            return c.divisor;
        });
        ASSERT_TRUE(result.picture) << "divisor " << c.divisor;
        EXPECT_EQ(askedWidth, 100u);
        EXPECT_EQ(askedHeight, 75u);
        EXPECT_EQ(result.fileWidth, 100u);
        EXPECT_EQ(result.fileHeight, 75u);
        EXPECT_EQ(DibGetWidth(result.picture.Data()), c.width) << "divisor " << c.divisor;
        EXPECT_EQ(DibGetHeight(result.picture.Data()), c.height) << "divisor " << c.divisor;
        EXPECT_EQ(DibGetBitCount(result.picture.Data()), 24);
    }
}

TEST(JpegDecodeScaled, KeepsTheFirstScanlineOnTop)
{
    const std::vector<uint8_t> bytes = EncodeJpeg(RedOverBlue(64, 64));
    // Divisor 8 leaves 8 x 8 pixels, so the colour change falls between rows 3 and 4, well away
    // from the two rows read.
    const JpegPicture result = JpegDecodeScaledBytes(bytes.data(), bytes.size(), [](uint32_t, uint32_t) { return 8u; });
    ASSERT_TRUE(result.picture);
    const auto [topRed, topBlue] = RedBlueAt(result.picture, true);
    const auto [bottomRed, bottomBlue] = RedBlueAt(result.picture, false);
    // Limits instead of exact values, because JPEG is lossy.
    EXPECT_GT(topRed, 240);
    EXPECT_LT(topBlue, 15);
    EXPECT_LT(bottomRed, 15);
    EXPECT_GT(bottomBlue, 240);
}

TEST(JpegDecodeScaled, RefusesOtherDivisorsAndDamagedFiles)
{
    const std::vector<uint8_t> bytes = EncodeJpeg(RedOverBlue(32, 32));
    for (unsigned divisor : {0u, 3u, 16u}) {
        const JpegPicture result =
            JpegDecodeScaledBytes(bytes.data(), bytes.size(), [divisor](uint32_t, uint32_t) { return divisor; });
        EXPECT_FALSE(result.picture) << "divisor " << divisor;
    }
    // The first 20 bytes are the start marker and the JFIF segment, so the picture size is already
    // cut off.
    const std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + 20);
    EXPECT_FALSE(JpegDecodeScaledBytes(damaged.data(), damaged.size(), [](uint32_t, uint32_t) { return 1u; }).picture);
    EXPECT_FALSE(JpegDecodeScaled("/nonexistent/hagiro.jpg", [](uint32_t, uint32_t) { return 1u; }).picture);
}
