/*
 * Encodes synthetic pages as PNG and reads them back through the decoder, comparing each pixel and
 * the stored resolution. A page supplies a borrowed view of its pixels, a chunk walker finds the
 * resolution in the finished file, and pages that cannot be encoded must give an empty result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "codecs/PngDecode.h"
#include "codecs/PngEncode.h"
#include "imaging/DibQuery.h"

namespace {

// A page of 32-bit pixels 0xffRRGGBB, rows padded beyond the width as an image's may be.
struct Page {
    uint32_t width;
    uint32_t height;
    size_t stride;
    std::vector<uint32_t> pixels;

    // The stride is in bytes while the padding is in pixels: a width of 7 with 5 of padding gives
    // 48.
    Page(uint32_t w, uint32_t h, size_t paddingPixels) : width(w), height(h), stride(4 * (w + paddingPixels))
    {
        // The padding stays zero while real pixels have 0xff on top, so an encoder that ignored
        // the stride would produce wrong pixels.
        pixels.resize((stride / 4) * h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                pixels[(stride / 4) * y + x] =
                    0xff000000u | ((x * 53 + y) & 0xff) << 16 | ((y * 29) & 0xff) << 8 | ((x ^ y) & 0xff);
    }

    PngPage View(uint32_t dotsPerMetre) const
    {
        // The view points into this page's vector, so the page must outlive it.
        return {reinterpret_cast<const uint8_t*>(pixels.data()), stride, width, height, dotsPerMetre};
    }
};

// The horizontal and vertical resolution and the unit byte of the file's pHYs chunk.
struct Resolution {
    uint32_t x = 0, y = 0;
    uint8_t unit = 0;
};

uint32_t BigEndian(const uint8_t* p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

std::optional<Resolution> PhysOf(const std::vector<uint8_t>& file)
{
    // Chunks start after the 8-byte signature. Each has 4 bytes of length, 4 of type, its data and
    // 4 of CRC, so the next begins 12 plus the length further on.
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = BigEndian(&file[at]);
        if (std::memcmp(&file[at + 4], "pHYs", 4) == 0 && length == 9 && at + 17 <= file.size())
            return Resolution{BigEndian(&file[at + 8]), BigEndian(&file[at + 12]), file[at + 16]};
        at += 12 + size_t{length};
    }
    return std::nullopt;
}

}  // namespace

TEST(PngEncode, PagesReadBackPixelForPixelWithTheirResolution)
{
    struct Case {
        uint32_t width, height;
        size_t padding;
    };
    for (const Case c : {Case{1, 1, 0}, Case{7, 3, 5}, Case{300, 2, 0}, Case{2, 300, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Page page(c.width, c.height, c.padding);
        const std::vector<uint8_t> file = PngEncodePage(page.View(11811));
        const PngDecodeResult decoded = PngDecodeBytes(file.data(), file.size());
        ASSERT_EQ(decoded.failure, PngFailure::None);
        ASSERT_EQ(decoded.width, c.width);
        ASSERT_EQ(decoded.height, c.height);
        EXPECT_FALSE(decoded.mask);  // no alpha channel: the page is opaque
        const uint8_t* bits = DibGetBits(decoded.picture.Data());
        const size_t stride = DibRowStride(3 * size_t{c.width});
        int wrong = 0;
        for (uint32_t y = 0; y < c.height; ++y)
            for (uint32_t x = 0; x < c.width; ++x) {
                const uint32_t want = page.pixels[(page.stride / 4) * y + x];
                // The decoded bitmap is stored bottom row first, in blue, green, red order: in a
                // page 3 high, row 0 is read from stored row 2.
                const uint8_t* bgr = bits + stride * (c.height - 1 - y) + 3 * size_t{x};
                const uint32_t got = 0xff000000u | uint32_t{bgr[2]} << 16 | uint32_t{bgr[1]} << 8 | bgr[0];
                wrong += got != want;
            }
        EXPECT_EQ(wrong, 0);
        const auto resolution = PhysOf(file);
        ASSERT_TRUE(resolution);
        EXPECT_EQ(resolution->x, 11811u);  // 300 dpi
        EXPECT_EQ(resolution->y, 11811u);
        EXPECT_EQ(resolution->unit, 1);  // metres
    }
}

TEST(PngEncode, PagesWithoutRowsForTheirWidthWriteNothing)
{
    const Page page(4, 2, 0);
    PngPage noRows = page.View(1);
    noRows.top = nullptr;
    PngPage narrowRows = page.View(1);
    // Three pixels' worth of bytes for a width of four: 12 where 16 are needed.
    narrowRows.stride = 4 * 3;
    PngPage empty = page.View(1);
    empty.height = 0;
    for (const PngPage& bad : {noRows, narrowRows, empty})
        EXPECT_TRUE(PngEncodePage(bad).empty());
}
