/*
 * Tests the GIF writer at two levels: the LZW stream from GifCompress, and whole files from
 * GifEncodeBytes and GifEncode. ListCodes replays a stream with a decoder's width rules, so the
 * tests can see where clear codes fall and how wide each code was. Whole files are compared byte
 * by byte where they are small, and otherwise read back by giflib as well as by GifDecode, so that
 * an error shared by writer and reader would still show.
 */
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <sstream>

#include "codecs/GifDecode.h"
#include "codecs/GifEncode.h"
#include "codecs/GifTestSupport.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

// The same seed gives the same bytes on each run. Values lie between 0 and levels - 1, so levels
// must not be 0.
std::vector<uint8_t> RandomBytes(size_t count, uint32_t seed, int levels = 256)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(count);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(random() % static_cast<uint32_t>(levels));
    return bytes;
}

// An 8-bit picture whose pixels, top row first, are the given indices; entry i is (i, 255 - i, i / 2).
DibBlock MakePalettePicture(uint32_t width, uint32_t height, const std::vector<uint8_t>& indices)
{
    PaletteEntries entries{};
    for (int i = 0; i < 256; ++i)
        entries[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                           static_cast<uint8_t>(i / 2), 0};
    DibBlock picture = DibNew8FromEntries(static_cast<int32_t>(width), static_cast<int32_t>(height), entries);
    uint8_t* bits = DibGetBits(picture.Data());
    // The indices come top row first but DIB rows are stored bottom-up, so row 0 goes to stored
    // row height - 1. The stride includes padding that the indices do not have. They must number
    // at least width * height.
    for (uint32_t y = 0; y < height; ++y)
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(size_t{width} * y), width,
                    bits + DibRowStride(width) * (height - 1 - y));
    return picture;
}

// Keeps the width beside the value so that a test can check when the code size changes.
struct Code {
    int value;
    int width;
};

// Reads the code stream as a standard decoder sizes its codes (width from the next free code,
// deferred by one code after each clear), listing each code and the width it was read with.
std::vector<Code> ListCodes(const std::vector<uint8_t>& stream)
{
    std::vector<Code> codes;
    size_t bit = 0;
    int width = 9;
    int nextFree = 258;
    bool afterClear = true;
    // Stops when fewer bits remain than one code needs, so a stream without an end code just gives
    // a shorter list.
    while (bit + static_cast<size_t>(width) <= stream.size() * 8) {
        int value = 0;
        for (int i = 0; i < width; ++i, ++bit)
            value |= ((stream[bit / 8] >> (bit % 8)) & 1) << i;
        codes.push_back({value, width});
        if (value == 257)
            break;
        // The clear code was already listed with the old width; only the codes after it go back to
        // 9 bits.
        if (value == 256) {
            width = 9;
            nextFree = 258;
            afterClear = true;
            continue;
        }
        // The first code after a clear has no predecessor to extend and adds no entry, so nextFree
        // stays at 258 for it.
        if (!afterClear && nextFree < 4096)
            ++nextFree;
        afterClear = false;
        // True once nextFree reaches 1 << width: when entry 511 has been added nextFree is 512,
        // and the next code is read with 10 bits. The width stops at 12.
        if (nextFree + 1 > (1 << width) && width < 12)
            ++width;
    }
    return codes;
}

}  // namespace

// Worked out: 256 + (5 << 9) + (257 << 18) = 0x04040B00, which is 00 0B 04 04 with the lowest byte
// first.
TEST(GifCompress, OnePixelIsClearPixelEndInNineBitsPadded)
{
    // 256, 5, 257 at 9 bits each, least significant bit first: 27 bits and 5 zero bits.
    EXPECT_EQ(GifCompress(std::vector<uint8_t>{5}), (std::vector<uint8_t>{0x00, 0x0B, 0x04, 0x04}));
}

TEST(GifCompress, StreamEndingOnAByteBoundaryGetsAWholeZeroByte)
{
    // Six distinct pixels: clear, six codes and the end, 8 codes of 9 bits in exactly 9 bytes.
    const std::vector<uint8_t> stream = GifCompress(std::vector<uint8_t>{1, 2, 3, 4, 5, 6});
    ASSERT_EQ(stream.size(), 10u);
    EXPECT_EQ(stream.back(), 0);
    const auto codes = ListCodes(stream);
    ASSERT_EQ(codes.size(), 8u);
    EXPECT_EQ(codes.front().value, 256);
    EXPECT_EQ(codes.back().value, 257);
}

TEST(GifCompress, ClearsAfterCode4093AndStartsAgainAtNineBits)
{
    // Random bytes hardly repeat a string, so nearly every pixel is one code.
    const std::vector<uint8_t> pixels = RandomBytes(20000, 7);
    const auto codes = ListCodes(GifCompress(pixels));
    // Also guards the indexing below, which goes up to codes[3839].
    ASSERT_GT(codes.size(), 3900u);
    EXPECT_EQ(codes[0].value, 256);
    // After the opening clear the codes take entries 258..4093 (3836 of them) and the code
    // that follows the last entry; then comes the clear code, read at 12 bits.
    const size_t clearAt = 1 + 3836 + 1;
    for (size_t i = 1; i < clearAt; ++i)
        ASSERT_NE(codes[i].value, 256) << "early clear at " << i;
    EXPECT_EQ(codes[clearAt].value, 256);
    EXPECT_EQ(codes[clearAt].width, 12);
    EXPECT_EQ(codes[clearAt + 1].width, 9);
    int largest = 0;
    for (const Code& c : codes)
        largest = std::max(largest, c.value);
    // Entries 4094 and 4095 are never used, because the table is cleared first.
    EXPECT_LE(largest, 4093);
    EXPECT_EQ(codes.back().value, 257);
}

TEST(GifEncode, WritesTheFileLayout)
{
    const DibBlock picture = MakePalettePicture(1, 1, {5});
    std::vector<uint8_t> file;
    ASSERT_EQ(GifEncodeBytes(picture, file), 1);
    // 0xF7 announces a global table of 256 colours, which fills the 768 bytes after this 13-byte
    // header.
    std::vector<uint8_t> want = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0xF7, 0, 0};
    for (int i = 0; i < 256; ++i)
        want.insert(want.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2)});
    // The image descriptor, code size 8, one sub-block of 4 bytes holding the stream for a single
    // pixel of value 5, its terminator and the trailer. The length byte is at 13 + 768 + 10 + 1 =
    // 792, the offset other tests use.
    want.insert(want.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 8, 4, 0x00, 0x0B, 0x04, 0x04, 0, 0x3B});
    EXPECT_EQ(file, want);
}

TEST(GifEncode, StreamOfExactly255BytesIsOneFullSubBlock)
{
    // Distinct codes grow with the pixel count; find the random picture whose stream is 255 bytes.
    std::vector<uint8_t> pixels;
    // With a fixed seed each longer picture extends the previous one by a pixel, so the stream
    // grows in small steps. A step can pass over 255, so the size is asserted after the loop.
    for (size_t n = 150; n < 260 && GifCompress(pixels).size() != 255; ++n)
        pixels = RandomBytes(n, 11);
    ASSERT_EQ(GifCompress(pixels).size(), 255u);
    std::vector<uint8_t> file;
    ASSERT_EQ(GifEncodeBytes(MakePalettePicture(static_cast<uint32_t>(pixels.size()), 1, pixels), file), 1);
    // One length byte, 255 data bytes, the terminator and the trailer: no empty or second
    // sub-block follows the full one.
    ASSERT_EQ(file.size(), 792u + 1 + 255 + 1 + 1);
    EXPECT_EQ(file[792], 255);
    EXPECT_EQ(file[792 + 256], 0);
    EXPECT_EQ(file.back(), 0x3B);
}

TEST(GifEncode, WhiteCanvasIsWrittenAsEntryZeroInWhite)
{
    DibBlock canvas = DibNew24(283, 411);
    // A 24-bit DIB has no colour table, so all that follows the header is pixel rows, including
    // their padding.
    const size_t rows = canvas.Size() - kInfoHeaderSize;
    std::fill_n(DibGetBits(canvas.Data()), rows, uint8_t{255});
    std::vector<uint8_t> file;
    ASSERT_EQ(GifEncodeBytes(canvas, file), 1);
    // 283 is 0x11B and needs both bytes, which shows that the low one comes first.
    EXPECT_EQ(file[6], 283 & 0xFF);
    EXPECT_EQ(file[7], 283 >> 8);
    EXPECT_EQ(file[8], 411 & 0xFF);
    EXPECT_EQ(file[13], 255);
    EXPECT_EQ(file[14], 255);
    EXPECT_EQ(file[15], 255);
    // The last entry is white as well, yet the pixels below must all use entry 0.
    EXPECT_EQ(file[13 + 3 * 255], 255);
    const auto frames = DecodeWithGiflib(file);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].width, 283);
    EXPECT_EQ(frames[0].height, 411);
    EXPECT_EQ(std::count(frames[0].indices.begin(), frames[0].indices.end(), 0), 283 * 411);
    // The canvas is left as it was.
    EXPECT_EQ(DibGetBitCount(canvas.Data()), 24);
    EXPECT_EQ(DibGetBits(canvas.Data())[0], 255);
}

TEST(GifEncode, GiflibAndOurReaderDecodeWhatWeWrote)
{
    struct Case {
        const char* name;
        uint32_t width;
        uint32_t height;
        std::vector<uint8_t> pixels;
    };
    std::vector<uint8_t> gradient;
    for (uint32_t y = 0; y < 200; ++y)
        for (uint32_t x = 0; x < 301; ++x)
            gradient.push_back(static_cast<uint8_t>((x / 3 + y / 5) % 256));
    std::vector<uint8_t> fewColours = RandomBytes(333 * 77, 5, 3);
    // The random picture has 40877 pixels, nearly one code each, and so clears about ten times. In
    // the single-colour one each string is a pixel longer than the last, so some 784 codes cover
    // 307200 pixels, and most of them name the entry being made at that moment.
    const Case cases[] = {
        {"one pixel", 1, 1, {200}},
        {"odd widths", 3, 5, RandomBytes(15, 1)},
        {"random, several clears", 997, 41, RandomBytes(997 * 41, 2)},
        {"one colour, long strings", 640, 480, std::vector<uint8_t>(640 * 480, 9)},
        {"smooth gradient", 301, 200, gradient},
        {"three colours", 333, 77, fewColours},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file;
        ASSERT_EQ(GifEncodeBytes(MakePalettePicture(c.width, c.height, c.pixels), file), 1) << c.name;
        const auto frames = DecodeWithGiflib(file);
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0].indices, c.pixels) << c.name;
        ASSERT_EQ(frames[0].rgb.size(), 768u) << c.name;
        // Entry 7 is (7, 248, 3); unequal channels would reveal a swapped order.
        EXPECT_EQ(frames[0].rgb[3 * 7], 7) << c.name;
        EXPECT_EQ(frames[0].rgb[3 * 7 + 1], 248) << c.name;

        const auto ours = GifDecode(file);
        ASSERT_TRUE(ours.picture) << c.name;
        std::vector<uint8_t> decoded;
        for (uint32_t y = 0; y < c.height; ++y)
            for (uint32_t x = 0; x < c.width; ++x)
                decoded.push_back(IndexAt(ours.picture, x, y));
        EXPECT_EQ(decoded, c.pixels) << c.name;
    }
}

TEST(GifEncode, RefusesWhatItCannotWrite)
{
    std::vector<uint8_t> file;
    EXPECT_EQ(GifEncodeBytes(DibBlock{}, file), 0);
    DibBlock fourBit = DibNew8FromEntries(2, 2, PaletteEntries{});
    // Offset 14 in the header is the bit count, so the block now claims 4 bits per pixel.
    fourBit.Data()[14] = 4;
    EXPECT_EQ(GifEncodeBytes(fourBit, file), 0);

    std::ostringstream failing;
    // The stream has already failed before the first write, and GifEncode must report that as 0.
    failing.setstate(std::ios::badbit);
    EXPECT_EQ(GifEncode(MakePalettePicture(1, 1, {0}), failing), 0);
    std::ostringstream good;
    EXPECT_EQ(GifEncode(MakePalettePicture(1, 1, {0}), good), 1);
    EXPECT_EQ(good.str().size(), 792u + 1 + 4 + 1 + 1);
}
