/*
 * Builds small PNG files in memory with libpng, damages some of them, and checks what the decoder
 * and the loader above it make of them. The decoder is expected to give a 24-bit picture laid over
 * white, with a mask only where the file carries transparency, or a failure code. The loader turns
 * that code into a picture status and, for an opaque file, supplies a mask that hides pure white.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "codecs/DibPixels.h"
#include "codecs/JpegTestSupport.h"
#include "codecs/PngDecode.h"
#include "codecs/PngLoader.h"
#include "imaging/DibQuery.h"

namespace {

// A PNG written with libpng's full interface, so every colour type and depth can be made.
struct PngFixture {
    uint32_t width = 2;
    uint32_t height = 2;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    std::vector<std::vector<uint8_t>> rows;  // packed as the file stores them, top row first
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha;  // tRNS for a palette file
};

// The write callback for libpng. The I/O pointer is the vector handed to png_set_write_fn, so the
// file grows in memory in the order libpng emits it.
void Append(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

std::vector<uint8_t> EncodePng(const PngFixture& f)
{
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, so this branch frees both structures and
    // returns an empty vector, which the first test checks for before decoding.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency must be set before png_write_info, which writes the chunks that
    // come ahead of the pixel data.
    if (!f.palette.empty())
        png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
    if (!f.paletteAlpha.empty())
        png_set_tRNS(png, info, f.paletteAlpha.data(), static_cast<int>(f.paletteAlpha.size()), nullptr);
    png_write_info(png, info);
    for (const auto& row : f.rows)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

TEST(PngDecode, EveryColourTypeAndDepthReadsAsBlueGreenRedWithItsTransparency)
{
    struct Case {
        const char* what;
        PngFixture fixture;
        std::vector<std::vector<int>> rgb;  // pixels (0,0), (1,0), (0,1), (1,1)
        std::vector<int> shown;  // empty: the file has no transparency
    };
    PngFixture rgba;
    // The third pixel is 0, 0, 200 with alpha 128. Over white, blue becomes (200 * 128 + 255 *
    // 127) / 255 = 227, and red and green become 127. Its mask value is still 255, since the mask
    // records only hidden or shown.
    rgba.rows = {{200, 10, 20, 255, 0, 0, 0, 0}, {0, 0, 200, 128, 255, 255, 255, 255}};
    PngFixture rgb;
    rgb.colorType = PNG_COLOR_TYPE_RGB;
    rgb.rows = {{1, 2, 3, 255, 255, 255}, {40, 50, 60, 7, 8, 9}};
    PngFixture rgb16;
    rgb16.colorType = PNG_COLOR_TYPE_RGB;
    rgb16.bitDepth = 16;
    // Both bytes of each sample are equal, so 0x8080 gives 0x80 whether the low byte is dropped or
    // the value is scaled by 257.
    rgb16.rows = {{0x80, 0x80, 0x10, 0x10, 0xC0, 0xC0, 0, 0, 0, 0, 0, 0},
                  {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x02, 0x02, 0x03, 0x03}};
    PngFixture palette;
    palette.colorType = PNG_COLOR_TYPE_PALETTE;
    palette.bitDepth = 2;
    palette.palette = {{0, 0, 0}, {250, 0, 0}, {0, 250, 0}};
    // A tRNS chunk may be shorter than the palette; the entries it leaves out, here 1 and 2, are
    // opaque.
    palette.paletteAlpha = {0};  // index 0 transparent
    // Pixels are packed from the high bits down, two bits each: the top row holds indexes 0 and 1,
    // the bottom row 2 and 1.
    palette.rows = {{0b00'01'0000}, {0b10'01'0000}};
    PngFixture grey;
    grey.colorType = PNG_COLOR_TYPE_GRAY;
    grey.bitDepth = 1;
    grey.rows = {{0b10'000000}, {0b01'000000}};
    PngFixture greyAlpha;
    greyAlpha.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
    // The last pixel has alpha 1: (30 + 255 * 254) / 255 gives 254, almost pure white, yet it
    // counts as shown because only alpha 0 hides.
    greyAlpha.rows = {{100, 255, 100, 0}, {0, 64, 30, 1}};

    const Case cases[] = {
        {"RGBA: opaque, clear, half over white, white",
         rgba,
         {{200, 10, 20}, {255, 255, 255}, {127, 127, 227}, {255, 255, 255}},
         {255, 0, 255, 255}},
        {"RGB without transparency", rgb, {{1, 2, 3}, {255, 255, 255}, {40, 50, 60}, {7, 8, 9}}, {}},
        {"16-bit RGB scaled to 8 bits", rgb16, {{0x80, 0x10, 0xC0}, {0, 0, 0}, {0xFF, 0xFF, 0xFF}, {1, 2, 3}}, {}},
        {"2-bit palette with a transparent index",
         palette,
         {{255, 255, 255}, {250, 0, 0}, {0, 250, 0}, {250, 0, 0}},
         {0, 255, 255, 255}},
        {"1-bit grey", grey, {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}}, {}},
        {"grey and alpha",
         greyAlpha,
         {{100, 100, 100}, {255, 255, 255}, {191, 191, 191}, {254, 254, 254}},
         {255, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = EncodePng(c.fixture);
        ASSERT_FALSE(bytes.empty()) << c.what;
        const PngDecodeResult decoded = PngDecodeBytes(bytes.data(), bytes.size());
        ASSERT_EQ(decoded.failure, PngFailure::None) << c.what;
        ASSERT_TRUE(decoded.picture) << c.what;
        EXPECT_EQ(DibGetBitCount(decoded.picture.Data()), 24) << c.what;
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Rgb(decoded.picture, i % 2, i / 2), c.rgb[i]) << c.what << " pixel " << i;
            if (!c.shown.empty()) {
                EXPECT_EQ(Shown(decoded.mask, i % 2, i / 2), c.shown[i]) << c.what << " pixel " << i;
            }
        }
        // A mask must be absent, not merely all shown, when the file has no transparency; the
        // loader's handling of opaque files is tested separately below.
        EXPECT_EQ(decoded.mask.IsNull(), c.shown.empty()) << c.what;
    }
}

TEST(PngDecode, DamagedOrOversizedFilesAreRefusedWithTheirReason)
{
    PngFixture good;
    good.rows = {{1, 2, 3, 255, 4, 5, 6, 255}, {7, 8, 9, 255, 10, 11, 12, 255}};
    const std::vector<uint8_t> bytes = EncodePng(good);

    std::vector<uint8_t> wide = bytes;  // IHDR width (bytes 16..19) of 70000, with its CRC
    // 0x00011170 is 70000; byte 16 is already 0.
    wide[17] = 0x01;
    wide[18] = 0x11;
    wide[19] = 0x70;
    // A chunk's CRC covers its type and data but not its length: 4 + 13 bytes from offset 12,
    // which puts the stored value at 29. Without the new CRC the file would be refused for its
    // checksum and never reach the size check.
    const uLong crc = crc32(0, wide.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        wide[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    std::vector<uint8_t> badCrc = bytes;
    badCrc[29] ^= 0xFF;  // the IHDR CRC
    // The closing IEND chunk takes 12 bytes, so a cut of 20 also removes the CRC of the pixel data
    // and its last 4 bytes.
    const std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 20);

    std::vector<uint8_t> zeroHigh = wide;  // the same header with a height of 0
    // Puts the width back to 2, so that the zero height is the only thing wrong with this header.
    zeroHigh[17] = 0, zeroHigh[18] = 0, zeroHigh[19] = 2;
    zeroHigh[20] = zeroHigh[21] = zeroHigh[22] = zeroHigh[23] = 0;
    const uLong zeroCrc = crc32(0, zeroHigh.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        zeroHigh[29 + i] = static_cast<uint8_t>(zeroCrc >> (24 - 8 * i));

    // Each decoder failure and the reason the loader gives for it.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        PngFailure failure;
        PictureStatus status;
    };
    const Case cases[] = {
        {"empty", {}, PngFailure::NotPng, PictureStatus::Fail(PictureFault::NotThisFormat)},
        {"JPEG bytes",
         {0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0, 0, 0},
         PngFailure::NotPng,
         PictureStatus::Fail(PictureFault::NotThisFormat)},
        {"signature only", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8), PngFailure::BadHeader,
         PictureStatus::Fail(PictureFault::Corrupt)},
        {"bad header CRC", badCrc, PngFailure::BadHeader, PictureStatus::Fail(PictureFault::Corrupt)},
        {"pixels cut short", truncated, PngFailure::Damaged, PictureStatus::Fail(PictureFault::Corrupt)},
        {"70000 pixels wide",
         wide,
         PngFailure::TooLarge,
         {.fault = PictureFault::TooLarge, .width = 70000, .height = 2}},
    };
    for (const Case& c : cases) {
        // The same bytes go through both layers, so a change to the decoder's failure codes must
        // keep the loader's mapping in step.
        const PngDecodeResult decoded = PngDecodeBytes(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(decoded.picture) << c.what;
        EXPECT_EQ(decoded.failure, c.failure) << c.what;
        LoadedPicture out;
        const PictureStatus status = LoadPngBytes(c.bytes.data(), c.bytes.size(), kColorModeTrueColor, out);
        EXPECT_EQ(status.fault, c.status.fault) << c.what;
        EXPECT_EQ(status.width, c.status.width) << c.what;
        EXPECT_EQ(status.height, c.status.height) << c.what;
        EXPECT_FALSE(out.picture) << c.what;
    }
    // libpng refuses a zero side in the header itself.
    EXPECT_EQ(PngDecodeBytes(zeroHigh.data(), zeroHigh.size()).failure, PngFailure::BadHeader);

    LoadedPicture none;
    // A file that cannot be opened is reported apart from a damaged one, with the system's error
    // number kept for the caller.
    const PictureStatus missing = LoadPng("/nonexistent/hagiro.png", kColorModeTrueColor, none);
    EXPECT_EQ(missing.fault, PictureFault::CannotOpen);
    EXPECT_EQ(missing.systemError, ENOENT);
}

TEST(PngLoader, TransparencyBecomesTheMaskAndAnOpaqueFileHidesPureWhite)
{
    PngFixture rgba;
    // The opaque white pixel at (0, 1) tells the two rules apart: with an alpha channel it stays
    // shown, while white in the file without one is hidden.
    rgba.rows = {{200, 10, 20, 255, 0, 0, 0, 0}, {255, 255, 255, 255, 9, 9, 9, 255}};
    PngFixture rgb;
    rgb.colorType = PNG_COLOR_TYPE_RGB;
    rgb.rows = {{255, 255, 255, 1, 1, 1}, {2, 2, 2, 255, 255, 255}};
    const auto rgbaPath = WriteTempFile("alpha.png", EncodePng(rgba));
    const auto rgbPath = WriteTempFile("opaque.png", EncodePng(rgb));
    // The mask must come out the same in both modes, although 256-colour mode changes the
    // picture's pixel format.
    for (const int mode : {kColorModeTrueColor, kColorMode256}) {
        LoadedPicture alpha;
        ASSERT_TRUE(LoadPng(rgbaPath, mode, alpha));
        EXPECT_EQ(alpha.kind, 5);
        EXPECT_EQ(alpha.width, 2);
        EXPECT_EQ(Shown(alpha.mask, 0, 0), 255);
        EXPECT_EQ(Shown(alpha.mask, 1, 0), 0);
        EXPECT_EQ(Shown(alpha.mask, 0, 1), 255) << "opaque white stays shown when the file has an alpha channel";
        EXPECT_EQ(alpha.colorCount, mode == kColorMode256 ? 256 : 0);

        LoadedPicture opaque;
        ASSERT_TRUE(LoadPng(rgbPath, mode, opaque));
        EXPECT_EQ(Shown(opaque.mask, 0, 0), 0);
        EXPECT_EQ(Shown(opaque.mask, 1, 0), 255);
    }
    std::filesystem::remove(rgbaPath);
    std::filesystem::remove(rgbPath);
}
