/*
 * Checks how a decoded GIF turns into a placed picture with its mask, and that failures leave no
 * picture behind. A three-pixel GIF built in memory goes through GifDecode into SetFromGifDib, and
 * the mask row is read back as text, so a case can state its expected transparency as a string.
 */
#include <gtest/gtest.h>

#include "codecs/GifEncode.h"
#include "codecs/GifLoader.h"
#include "codecs/GifTestSupport.h"
#include "imaging/DibQuery.h"

namespace {
// A 3 x 1 picture of indices 0, 1, 2 with a graphic control extension.
GifDecodeResult ThreePixels(uint8_t packed, uint8_t index)
{
    // Twelve bytes make four entries: table sizes are powers of two, so a fourth colour is needed
    // although no pixel uses it.
    const std::vector<uint8_t> table = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    return GifDecode(GifBuilder(3, 1, table)
                         .GraphicControl(packed, index)
                         .Image(0, 0, 3, 1, false, 8, GifCompress(std::vector<uint8_t>{0, 1, 2}))
                         .Trailer()
                         .Data());
}

std::string MaskOf(const LoadedPicture& loaded)
{
    std::string out;
    for (uint32_t x = 0; x < 3; ++x)
        out += IndexAt(loaded.mask, x, 0) == 255 ? '#' : '.';
    return out;
}
}  // namespace

TEST(SetFromGifDib, TransparentIndexAndColourMode)
{
    struct Case {
        uint8_t packed;
        uint8_t index;
        int mode;
        const char* mask;
        int bits;
    };
    // Bit 0 of packed switches the transparent index on. The last case names index 1 with that bit
    // clear, so the whole row must stay opaque.
    const Case cases[] = {
        {0x01, 1, kColorModeTrueColor, "#.#", 24},
        {0x01, 2, kColorMode256, "##.", 8},
        {0x00, 1, kColorModeTrueColor, "###", 24},
    };
    for (const Case& c : cases) {
        LoadedPicture loaded;
        ASSERT_TRUE(SetFromGifDib(ThreePixels(c.packed, c.index), c.mode, loaded));
        EXPECT_EQ(MaskOf(loaded), c.mask);
        EXPECT_EQ(DibGetBitCount(loaded.picture.Data()), c.bits);
        EXPECT_EQ(loaded.colorCount, c.bits == 8 ? 256 : 0);
        EXPECT_EQ(loaded.kind, 5);
    }
}

TEST(LoadGif, RefusesMissingAndBrokenFiles)
{
    LoadedPicture loaded;
    EXPECT_EQ(LoadGif("/nonexistent/picture.gif", kColorModeTrueColor, loaded).fault, PictureFault::CannotOpen);
    // The empty decode result must be refused, and loaded must hold no picture afterwards.
    EXPECT_FALSE(SetFromGifDib(GifDecodeResult{}, kColorModeTrueColor, loaded));
    EXPECT_FALSE(loaded.picture);
}
