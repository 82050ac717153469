/*
 * Checks JPEG decoding from bytes and files: row order, padding, colour conversion, fault codes
 * and the step that turns a picture into a loaded one with a mask. Most input is encoded on the
 * spot by EncodeJpeg, so the expected colours follow from the sample function and are compared
 * within a tolerance. Two tests demand exact bytes instead, against libjpeg's own output and
 * between baseline and progressive files. The last test skips decoding and hands a small 24-bit
 * block to SetFromJpegDib.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "codecs/JpegDecode.h"
#include "codecs/JpegLoader.h"
#include "codecs/JpegTestSupport.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

// Blue, green, red of pixel (x, y), y from the top, of a 24-bit block.
const uint8_t* Pixel(const DibBlock& block, uint32_t x, uint32_t y)
{
    const uint8_t* dib = block.Data();
    const uint32_t width = static_cast<uint32_t>(DibGetWidth(dib));
    const uint32_t height = static_cast<uint32_t>(DibGetHeight(dib));
    // Rows are bottom-up and padded to four bytes: 16 pixels take 48 bytes, 1 pixel takes 4. The
    // pointer leads into the block, so the block must outlive it.
    return DibGetBits(dib) + DibRowStride(3 * size_t{width}) * (height - 1 - y) + 3 * x;
}

bool Near(const uint8_t* bgr, int r, int g, int b)
{
    // Each channel may be off by 6, since encoding is lossy. The arguments come as red, green,
    // blue while memory holds blue first.
    return std::abs(bgr[2] - r) <= 6 && std::abs(bgr[1] - g) <= 6 && std::abs(bgr[0] - b) <= 6;
}

// Top half red, bottom half blue.
JpegFixture RedOverBlue()
{
    JpegFixture f;
    f.width = 16;
    f.height = 16;
    f.sample = [](uint32_t, uint32_t y) {
        return y < 8 ? std::vector<uint8_t>{255, 0, 0} : std::vector<uint8_t>{0, 0, 255};
    };
    return f;
}

}  // namespace

TEST(JpegDecode, FirstScanlineIsTheTopRow)
{
    // Both temporary vectors live until the statement ends, and the same fixture encodes to the
    // same bytes, so the size of one fits the data of the other.
    const DibBlock picture =
        JpegDecodeBytes(EncodeJpeg(RedOverBlue()).data(), EncodeJpeg(RedOverBlue()).size()).picture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(DibGetBitCount(picture.Data()), 24);
    EXPECT_EQ(DibGetColorCount(picture.Data()), 0u);
    // Rows 0 and 15 are the farthest from the colour change at row 8, where subsampled chroma
    // blends the two colours.
    EXPECT_TRUE(Near(Pixel(picture, 3, 0), 255, 0, 0));
    EXPECT_TRUE(Near(Pixel(picture, 3, 15), 0, 0, 255));
}

TEST(JpegDecode, ReadsFilesByPathLikeBytes)
{
    const auto bytes = EncodeJpeg(RedOverBlue());
    const std::string path = WriteTempFile("red_over_blue.jpg", bytes);
    const DibBlock fromFile = JpegDecode(path).picture;
    const DibBlock fromBytes = JpegDecodeBytes(bytes.data(), bytes.size()).picture;
    // Removed before the first assertion, so a failing test leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(fromFile);
    // The sizes must match first, because std::equal below reads fromFile.Size() bytes from both
    // blocks.
    ASSERT_EQ(fromFile.Size(), fromBytes.Size());
    EXPECT_TRUE(std::equal(fromFile.Data(), fromFile.Data() + fromFile.Size(), fromBytes.Data()));
}

TEST(JpegDecode, WidthOneHasAPaddedStride)
{
    JpegFixture f;
    f.width = 1;
    f.height = 5;
    f.sample = [](uint32_t, uint32_t) { return std::vector<uint8_t>{10, 200, 30}; };
    const auto bytes = EncodeJpeg(f);
    const DibBlock picture = JpegDecodeBytes(bytes.data(), bytes.size()).picture;
    ASSERT_TRUE(picture);
    // A 40-byte header, no colour table, and five rows of 3 bytes padded to 4: 60 bytes in all.
    EXPECT_EQ(picture.Size(), 40u + 4u * 5u);
    EXPECT_TRUE(Near(Pixel(picture, 0, 4), 10, 200, 30));
}

TEST(JpegDecode, ProgressiveDecodesLikeBaseline)
{
    JpegFixture f;
    f.width = 40;
    f.height = 24;
    f.quality = 80;
    f.sample = [](uint32_t x, uint32_t y) {
        // With x up to 39 and y up to 23 the first two channels peak at 234 and 230, so they form
        // smooth ramps without wrapping.
        return std::vector<uint8_t>{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 10),
                                    static_cast<uint8_t>((x * y) % 256)};
    };
    const auto baseline = EncodeJpeg(f);
    f.progressive = true;
    const auto progressive = EncodeJpeg(f);
    // Proves that the progressive flag changed the file; otherwise the comparison below would
    // match a file with itself.
    ASSERT_NE(baseline, progressive);
    const DibBlock a = JpegDecodeBytes(baseline.data(), baseline.size()).picture;
    const DibBlock b = JpegDecodeBytes(progressive.data(), progressive.size()).picture;
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    ASSERT_EQ(a.Size(), b.Size());
    // Progressive mode only sends the same coefficients in another order, so the pixels must be
    // identical, not merely near.
    EXPECT_TRUE(std::equal(a.Data(), a.Data() + a.Size(), b.Data()));
}

namespace {

// libjpeg's own output with every parameter at its default: red, green, blue per sample (or one
// grey sample), top row first.
std::vector<uint8_t> LibraryDefaultDecode(const std::vector<uint8_t>& bytes, int& components)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr error;
    // The standard error handler exits the process on a fatal error, so pass only files the test
    // has encoded itself.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Parameters could be changed only between reading the header and this call; leaving them
    // alone is what makes this the default decode.
    jpeg_start_decompress(&cinfo);
    // Output size and component count are valid only after jpeg_start_decompress.
    components = cinfo.output_components;
    const size_t rowBytes = size_t{cinfo.output_width} * static_cast<size_t>(components);
    std::vector<uint8_t> samples(rowBytes * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        // libjpeg advances output_scanline with each row read, so it serves as both the row
        // position and the loop counter.
        JSAMPROW row = samples.data() + rowBytes * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return samples;
}

}  // namespace

TEST(JpegDecode, PixelsAreExactlyTheLibraryDefaults)
{
    // Odd sizes (row padding, partial blocks of the subsampled chroma) and noisy content.
    for (const J_COLOR_SPACE space : {JCS_RGB, JCS_GRAYSCALE}) {
        JpegFixture f;
        f.width = 37;
        f.height = 29;
        f.quality = 75;
        f.space = space;
        f.sample = [space](uint32_t x, uint32_t y) {
            // The unsigned products wrap by design, giving noise that is the same on each run.
            const auto noise = static_cast<uint8_t>((x * 2654435761u + y * 40503u) >> 7);
            if (space == JCS_GRAYSCALE)
                return std::vector<uint8_t>{noise};
            return std::vector<uint8_t>{noise, static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(255 - y * 8)};
        };
        const auto bytes = EncodeJpeg(f);
        int components = 0;
        const std::vector<uint8_t> expected = LibraryDefaultDecode(bytes, components);
        const DibBlock picture = JpegDecodeBytes(bytes.data(), bytes.size()).picture;
        ASSERT_TRUE(picture);
        int mismatches = 0;
        for (uint32_t y = 0; y < f.height; ++y)
            for (uint32_t x = 0; x < f.width; ++x) {
                const uint8_t* want = expected.data() + (size_t{y} * f.width + x) * static_cast<size_t>(components);
                const uint8_t* have = Pixel(picture, x, y);
                // A grey file has one sample per pixel, which must appear in all three channels of
                // the 24-bit picture.
                const int r = want[0], g = want[components == 3 ? 1 : 0], b = want[components == 3 ? 2 : 0];
                mismatches += have[2] != r || have[1] != g || have[0] != b;
            }
        EXPECT_EQ(mismatches, 0) << (space == JCS_RGB ? "colour" : "grey");
        // 37 pixels take 111 bytes, padded to 112, so the last byte of each row is padding and
        // must be zero.
        const size_t stride = DibRowStride(3 * size_t{f.width});
        for (uint32_t row = 0; row < f.height; ++row)
            EXPECT_EQ(DibGetBits(picture.Data())[stride * row + stride - 1], 0) << "padding of row " << row;
    }
}

TEST(JpegDecode, GreyAndCmykBecomeRgb)
{
    struct Case {
        const char* name;
        J_COLOR_SPACE space;
        std::vector<uint8_t> sample;
        int r, g, b;
    };
    // libjpeg marks CMYK files as Adobe's inverted kind: 255 is no ink.
    const Case cases[] = {
        {"grey", JCS_GRAYSCALE, {77}, 77, 77, 77},
        {"cmyk magenta", JCS_CMYK, {255, 0, 255, 255}, 255, 0, 255},
        {"cmyk half black", JCS_CMYK, {255, 255, 255, 128}, 128, 128, 128},
    };
    for (const Case& c : cases) {
        JpegFixture f;
        f.space = c.space;
        // The picture is one flat colour, so neither block edges nor chroma subsampling can
        // disturb the pixel read below.
        f.sample = [&](uint32_t, uint32_t) { return c.sample; };
        const auto bytes = EncodeJpeg(f);
        const DibBlock picture = JpegDecodeBytes(bytes.data(), bytes.size()).picture;
        ASSERT_TRUE(picture) << c.name;
        EXPECT_TRUE(Near(Pixel(picture, 4, 4), c.r, c.g, c.b))
            << c.name << ": have " << int{Pixel(picture, 4, 4)[2]} << ", " << int{Pixel(picture, 4, 4)[1]} << ", "
            << int{Pixel(picture, 4, 4)[0]};
    }
}

TEST(JpegDecode, RefusesWhatIsNoJpegButDecodesATruncatedOne)
{
    // Starts like a JPEG, but its first segment claims 0x0102 = 258 bytes in a file of 12. It must
    // count as a damaged JPEG, unlike the text, which is another format.
    const std::vector<uint8_t> garbage = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(JpegDecodeBytes(garbage.data(), garbage.size()).status.fault, PictureFault::Corrupt);
    EXPECT_EQ(JpegDecodeBytes(text.data(), text.size()).status.fault, PictureFault::NotThisFormat);
    EXPECT_EQ(JpegDecodeBytes(nullptr, 0).status.fault, PictureFault::CutShort);
    EXPECT_EQ(JpegDecode("/nonexistent/picture.jpg").status.fault, PictureFault::CannotOpen);
    // An empty file must report the same fault as an empty buffer, distinct from a file that
    // cannot be opened.
    const std::string empty = WriteTempFile("empty.jpg", {});
    EXPECT_EQ(JpegDecode(empty).status.fault, PictureFault::CutShort);
    std::filesystem::remove(empty);

    // Cut inside the scan data of a picture large enough for the data to outweigh the headers.
    JpegFixture large = RedOverBlue();
    large.width = 256;
    large.height = 256;
    large.sample = [](uint32_t x, uint32_t y) {
        // x ^ y stays within 0 to 255 here and compresses badly, which swells the scan data. The
        // top eight rows stay red so that the check at (0, 0) has a known colour.
        return y < 8 ? std::vector<uint8_t>{255, 0, 0} : std::vector<uint8_t>{static_cast<uint8_t>(x ^ y), 0, 255};
    };
    auto bytes = EncodeJpeg(large);
    // Keeps the uncut bytes to show at the end that the same picture gives no warning when whole.
    const std::vector<uint8_t> whole = bytes;
    bytes.resize(bytes.size() * 2 / 3);
    const JpegPicture truncated = JpegDecodeBytes(bytes.data(), bytes.size());
    ASSERT_TRUE(truncated.picture);
    EXPECT_TRUE(Near(Pixel(truncated.picture, 0, 0), 255, 0, 0));
    // Placed, but the user is told the file is damaged.
    EXPECT_TRUE(truncated.status.Ok());
    EXPECT_EQ(truncated.status.warning, PictureWarning::DamagedData);
    EXPECT_EQ(JpegDecodeBytes(whole.data(), whole.size()).status.warning, PictureWarning::None);
}

TEST(SetFromJpegDib, OnlyPureWhiteIsTransparentAndOnly256ModeReduces)
{
    DibBlock picture = DibNew24(3, 1);
    uint8_t* px = DibGetBits(picture.Data());
    // Bytes are in blue, green, red order, so the second pixel has blue 254 and misses pure white
    // by a single step.
    const uint8_t colours[9] = {255, 255, 255, 254, 255, 255, 0, 0, 0};  // white, (255, 255, 254), black
    std::copy(colours, colours + 9, px);
    LoadedPicture loaded;
    // Works on a duplicate because picture is needed again for the 256-colour call.
    ASSERT_TRUE(SetFromJpegDib(DibDuplicate(picture), kColorModeTrueColor, loaded));
    EXPECT_EQ(loaded.kind, 5);
    EXPECT_EQ(loaded.colorCount, 0);
    const uint8_t* mask = DibGetBits(loaded.mask.Data());
    // Mask value 0 means transparent and 255 opaque; the near-white pixel must stay opaque.
    EXPECT_EQ(mask[0], 0);
    EXPECT_EQ(mask[1], 255);
    EXPECT_EQ(mask[2], 255);

    ASSERT_TRUE(SetFromJpegDib(DibDuplicate(picture), kColorMode256, loaded));
    EXPECT_EQ(loaded.colorCount, 256);
    EXPECT_EQ(DibGetBitCount(loaded.picture.Data()), 8);
    // Reducing the colours must not lose the transparency of the white pixel.
    EXPECT_EQ(DibGetBits(loaded.mask.Data())[0], 0);

    // loaded still holds the picture of the previous call, so this also shows that a refusal
    // clears it.
    EXPECT_FALSE(SetFromJpegDib(DibBlock{}, kColorModeTrueColor, loaded));
    EXPECT_FALSE(loaded.picture);
}
