/*
 * Tests GifDecode on small GIF files put together block by block with GifBuilder. The code streams
 * are either written by hand as 3-bit codes, made by GifCompress, or made by a local LZW writer
 * that never clears its table. Most tests turn the decoded picture into a string of index digits
 * and compare that, while others look at the colour table, the transparency fields or the reported
 * fault. They also fix what happens to damaged input: bad codes leave the remaining pixels zero,
 * whereas broken file structure gives no picture.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <random>

#include "codecs/GifDecode.h"
#include "codecs/GifEncode.h"
#include "codecs/GifTestSupport.h"
#include "imaging/DibQuery.h"

namespace {

// A 4-entry table: black, red, green, blue.
const std::vector<uint8_t> kFourColours = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};

// Minimum code size 2, 3-bit codes: clear 4, root 1, then 6 (the next free code: the previous
// string "1" plus its own first byte), then the end code 5. Three pixels of value 1.
const std::vector<uint8_t> kOneOneOne = {0x8C, 0x0B};

// Codes of 3 bits each, least significant bit first.
std::vector<uint8_t> ThreeBitCodes(std::initializer_list<int> codes)
{
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    for (int code : codes) {
        // At most 7 bits are left over from the previous round, so the new code lands right above
        // them. Codes 4, 1, 6, 5 add up to 4 + 8 + 384 + 2560 = 0xB8C, written as 0x8C, 0x0B,
        // which is kOneOneOne. A decoder moves to 4 bits once entry 7 exists, so no more than
        // three codes can follow a clear.
        bits |= static_cast<uint32_t>(code) << count;
        count += 3;
        for (; count >= 8; count -= 8, bits >>= 8)
            out.push_back(static_cast<uint8_t>(bits));
    }
    // The last partial byte is filled up with zero bits.
    if (count > 0)
        out.push_back(static_cast<uint8_t>(bits));
    return out;
}

// A plain LZW writer of the kind other programs use: it never clears, so once the table is full
// the codes go on at 12 bits with no new entries.
std::vector<uint8_t> CompressWithoutClearing(const std::vector<uint8_t>& pixels)
{
    // Maps a string's code and the byte that follows it to the code of the longer string. Codes 0
    // to 255 stand for single bytes, 256 is clear and 257 is end, so new strings start at 258.
    std::map<std::pair<int, int>, int> table;
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    int nextFree = 258;
    auto put = [&](int code) {
        // The decoder adds each entry one code later than this writer, so the width comes from
        // nextFree - 1. After entry 511 is added nextFree is 512 and codes stay at 9 bits; after
        // entry 512 it is 513 and the next code takes 10.
        const int width = std::min(12, static_cast<int>(std::bit_width(static_cast<uint32_t>(nextFree - 1))));
        bits |= static_cast<uint32_t>(code) << count;
        count += width;
        for (; count >= 8; count -= 8, bits >>= 8)
            out.push_back(static_cast<uint8_t>(bits));
    };
    put(256);
    // The input must hold at least one pixel.
    int current = pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
        const auto found = table.find({current, pixels[i]});
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        // The code goes out before the new entry is added, because that entry must not affect the
        // width of this code. The byte that broke the match then starts the next string.
        put(current);
        // Once entry 4095 is taken the table is frozen, but known strings are still matched and
        // written at 12 bits.
        if (nextFree < 4096)
            table[{current, pixels[i]}] = nextFree++;
        current = pixels[i];
    }
    put(current);
    put(257);
    if (count > 0)
        out.push_back(static_cast<uint8_t>(bits));
    return out;
}

GifDecodeResult Decode(const GifBuilder& gif)
{
    return GifDecode(gif.Data());
}

// Lists the rows from the top, one character per pixel and a slash after each row. Only indices 0
// to 9 come out as digits, so the tests that use it keep to small values.
std::string RowsOf(const DibBlock& picture)
{
    std::string rows;
    const uint32_t width = static_cast<uint32_t>(DibGetWidth(picture.Data()));
    const uint32_t height = static_cast<uint32_t>(DibGetHeight(picture.Data()));
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x)
            rows += static_cast<char>('0' + IndexAt(picture, x, y));
        rows += '/';
    }
    return rows;
}

}  // namespace

TEST(GifDecode, SmallCodeSizeAndTheCodeOnePastTheTable)
{
    const auto result = Decode(GifBuilder(3, 1, kFourColours).Image(0, 0, 3, 1, false, 2, kOneOneOne).Trailer());
    ASSERT_TRUE(result.picture);
    EXPECT_EQ(RowsOf(result.picture), "111/");
    const uint8_t* dib = result.picture.Data();
    EXPECT_EQ(DibGetColorCount(dib), 256u);
    // Colour entries take 4 bytes each, so this is entry 1, which is red in kFourColours.
    const uint8_t* red = dib + kInfoHeaderSize + 4;
    EXPECT_EQ(red[2], 255);  // table stored blue, green, red
    EXPECT_EQ(red[0], 0);
    EXPECT_EQ(result.transparent, 0);
}

TEST(GifDecode, InterlacedRowsComeInTheFourPasses)
{
    // Buffer row n holds the value n + 1; image row y shows where y falls in the pass order.
    struct Case {
        uint16_t height;
        const char* rows;
    };
    // The passes take rows 0, 8, ..., then 4, 12, ..., then 2, 6, ..., then the odd rows. At
    // height 7 the buffer rows 1 to 7 go to image rows 0, 4, 2, 6, 1, 3, 5, which reads from the
    // top as 1, 5, 3, 6, 2, 7, 4. Up to height 4 the second pass is empty.
    const Case cases[] = {
        {1, "1/"}, {2, "1/2/"}, {3, "1/3/2/"}, {4, "1/3/2/4/"}, {7, "1/5/3/6/2/7/4/"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> pixels;
        for (uint8_t n = 0; n < c.height; ++n)
            pixels.insert(pixels.end(), 2, static_cast<uint8_t>(n + 1));
        const auto result =
            Decode(GifBuilder(2, c.height).Image(0, 0, 2, c.height, true, 8, GifCompress(pixels)).Trailer());
        ASSERT_TRUE(result.picture) << "height " << c.height;
        std::string want;
        // Each digit is doubled because the picture is two pixels wide.
        for (const char* p = c.rows; *p; ++p)
            want += *p == '/' ? std::string("/") : std::string(2, *p);
        EXPECT_EQ(RowsOf(result.picture), want) << "height " << c.height;
    }
}

TEST(GifDecode, LastFrameAtItsOwnSizeWithTheLastTransparentIndex)
{
    const std::vector<uint8_t> first(4 * 3, 1);
    const std::vector<uint8_t> second(2 * 5, 2);
    // The two frames differ in size and value, and both differ from the 10 x 10 screen, so the
    // result shows which one was used. The second control block has bit 0 clear yet still replaces
    // the index 7 with 9, while the flag set by the first stays on.
    const auto result = Decode(GifBuilder(10, 10, kFourColours)
                                   .GraphicControl(0x01, 7)
                                   .Image(0, 0, 4, 3, false, 8, GifCompress(first))
                                   .GraphicControl(0x08, 9)  // disposal only, no transparency flag
                                   .Image(3, 4, 2, 5, false, 8, GifCompress(second))
                                   .Trailer());
    ASSERT_TRUE(result.picture);
    EXPECT_EQ(DibGetWidth(result.picture.Data()), 2);
    EXPECT_EQ(DibGetHeight(result.picture.Data()), 5);
    EXPECT_EQ(RowsOf(result.picture), "22/22/22/22/22/");
    EXPECT_EQ(result.transparent, 1);  // set once, never cleared within the file
    EXPECT_EQ(result.transparentIndex, 9);
}

TEST(GifDecode, TransparencyFlagComesOnlyFromBitZero)
{
    struct Case {
        uint8_t packed;
        int transparent;
    };
    // Bits 2 to 4 hold the disposal method, so 0x08 and 0x1C must not be taken for transparency.
    // The index is reported as 3 whether or not the flag is set.
    for (const Case c : {Case{0x00, 0}, Case{0x08, 0}, Case{0x1C, 0}, Case{0x01, 1}, Case{0x09, 1}}) {
        const auto result =
            Decode(GifBuilder(3, 1, kFourColours).GraphicControl(c.packed, 3).Image(0, 0, 3, 1, false, 2, kOneOneOne));
        ASSERT_TRUE(result.picture);
        EXPECT_EQ(result.transparent, c.transparent) << "packed " << int{c.packed};
        EXPECT_EQ(result.transparentIndex, 3);
    }
}

TEST(GifDecode, ScreenAndPositionAreIgnored)
{
    const std::vector<uint8_t> pixels(100, 1);
    const auto result = Decode(GifBuilder(100, 100, kFourColours).Image(5, 5, 10, 10, false, 8, GifCompress(pixels)));
    ASSERT_TRUE(result.picture);
    EXPECT_EQ(DibGetWidth(result.picture.Data()), 10);
    EXPECT_EQ(DibGetHeight(result.picture.Data()), 10);
}

TEST(GifDecode, WithoutAnyColourTableEveryEntryIsBlack)
{
    const auto result = Decode(GifBuilder(3, 1).Image(0, 0, 3, 1, false, 2, kOneOneOne));
    ASSERT_TRUE(result.picture);
    const uint8_t* table = result.picture.Data() + kInfoHeaderSize;
    // 256 entries of 4 bytes make 1024.
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(table[i], 0) << i;
}

TEST(GifDecode, LocalTableReplacesTheGlobalOneWithUnusedEntriesBlack)
{
    // Filling the global table with 200 makes a leftover visible: entry 2, which the two-colour
    // local table lacks, must be 0 and not 200.
    std::vector<uint8_t> global(256 * 3, 200);
    const std::vector<uint8_t> local = {1, 2, 3, 4, 5, 6};
    const auto result = Decode(GifBuilder(3, 1, global).Image(0, 0, 3, 1, false, 2, kOneOneOne, local));
    ASSERT_TRUE(result.picture);
    const uint8_t* table = result.picture.Data() + kInfoHeaderSize;
    EXPECT_EQ(table[4], 6);  // entry 1 blue
    EXPECT_EQ(table[6], 4);  // entry 1 red
    EXPECT_EQ(table[8], 0);  // entry 2 not in the local table
}

TEST(GifDecode, ExtensionsAreSkippedWhateverTheirBytes)
{
    // Extension data full of the bytes that introduce blocks: ",", "!" and ";".
    const std::vector<uint8_t> comment = {0x21, 0xFE, 3, ',', '!', ';', 2, ';', ',', 0};
    // A 12-byte block followed by a 2-byte one and the terminating zero. Only stepping from length
    // to length gets past the ',' and ';' inside; searching for the next introducer would stop in
    // the data.
    const std::vector<uint8_t> plainText = {0x21, 0x01, 12, 0, 0, 0, 0, 9, 0, 9, 0, 1, 1, 1, 0, 2, ',', ';', 0};
    // A looping animation's application block with the loop count 44, a ",".
    const std::vector<uint8_t> application = {0x21, 0xFF, 11,  'N', 'E', 'T', 'S',  'C', 'A', 'P',
                                              'E',  '2',  '.', '0', 3,   1,   0x2C, 0,   0};
    const std::vector<uint8_t> oneSubBlockComment = {0x21, 0xFE, 2, 'h', 'i', 0};
    for (const auto& extension : {comment, plainText, application, oneSubBlockComment}) {
        const auto result =
            Decode(GifBuilder(3, 1, kFourColours).Bytes(extension).Image(0, 0, 3, 1, false, 2, kOneOneOne).Trailer());
        ASSERT_TRUE(result.picture);
        EXPECT_EQ(RowsOf(result.picture), "111/");
    }
}

TEST(GifDecode, StrayBytesBetweenBlocksAreScannedPast)
{
    // None of the three bytes is an introducer (0x21, 0x2C or 0x3B), so the scan has to reach the
    // image behind them.
    const auto result =
        Decode(GifBuilder(3, 1, kFourColours).Bytes({0x00, 0x7F, 0xAA}).Image(0, 0, 3, 1, false, 2, kOneOneOne));
    ASSERT_TRUE(result.picture);
    EXPECT_EQ(RowsOf(result.picture), "111/");
}

TEST(GifDecode, CorruptCodesEndDecodingWithTheRestZero)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;  // minimum code size 2: clear 4, end 5, first free 6
        const char* rows;
    };
    // The row is four pixels wide, so what was not decoded shows as zeros. After clear and 1 the
    // next free code is 6, which makes 7 invalid. A 6 straight after the clear has no previous
    // string to build on. The byte 0x0C holds codes 4 and 1, and its last two bits are too few for
    // another.
    const Case cases[] = {
        {"code beyond the table", ThreeBitCodes({4, 1, 7, 1}), "1000/"},
        {"first code one past the table", ThreeBitCodes({4, 6, 1}), "0000/"},
        {"end code", ThreeBitCodes({4, 1, 5, 2}), "1000/"},
        {"data runs out", {0x0C}, "1000/"},
        {"clear mid-stream", ThreeBitCodes({4, 1, 4, 2, 3, 5}), "1230/"},
        {"no clear code first", ThreeBitCodes({2, 2, 5}), "2200/"},
    };
    for (const Case& c : cases) {
        const auto result = Decode(GifBuilder(4, 1, kFourColours).Image(0, 0, 4, 1, false, 2, c.stream));
        ASSERT_TRUE(result.picture) << c.name;
        EXPECT_EQ(RowsOf(result.picture), c.rows) << c.name;
    }
}

TEST(GifDecode, RefusesBrokenFilesWithTheirReason)
{
    const std::vector<uint8_t> good =
        GifBuilder(3, 1, kFourColours).Image(0, 0, 3, 1, false, 2, kOneOneOne).Trailer().Data();
    // The uncut file must decode, so that each failure of a shortened copy is due to the cut.
    ASSERT_TRUE(GifDecode(good).picture);
    using enum PictureFault;
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        PictureFault fault;
    };
    auto cut = [&](size_t length) {
        return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    };
    auto withCodeSize = [&](uint8_t size) {
        return GifBuilder(3, 1, kFourColours).Image(0, 0, 3, 1, false, size, kOneOneOne).Data();
    };
    auto withSides = [&](uint16_t width, uint16_t height) {
        return GifBuilder(3, 1, kFourColours).Image(0, 0, width, height, false, 2, kOneOneOne).Data();
    };
    // The same 12 bytes give CutShort with the signature and NotThisFormat without it, so the
    // signature counts before the length does.
    std::vector<uint8_t> notGif = cut(12);
    notGif[0] = 'X';
    // In the good file the header and screen descriptor take 13 bytes, the colour table 12, the
    // image descriptor 10, and then come the code size and the sub-blocks. Cutting at 13 + 12 + 10
    // + 2 keeps the sub-block's length byte but none of its data. In the local table case 0x81
    // announces four colours, 12 bytes, of which 3 are there.
    const Case cases[] = {
        {"empty", {}, NotThisFormat},
        {"short header", cut(12), CutShort},
        {"short header without the signature", notGif, NotThisFormat},
        {"short global table", cut(20), CutShort},
        {"short image descriptor", cut(13 + 12 + 5), CutShort},
        {"no minimum code size", cut(13 + 12 + 10), CutShort},
        {"short sub-block", cut(13 + 12 + 10 + 2), CutShort},
        {"no image", GifBuilder(3, 1, kFourColours).Trailer().Data(), NoPicture},
        {"short graphic control", GifBuilder(3, 1).Bytes({0x21, 0xF9, 4, 1}).Data(), CutShort},
        {"short local table", GifBuilder(3, 1).Bytes({0x2C, 0, 0, 0, 0, 3, 0, 1, 0, 0x81, 1, 2, 3}).Data(), CutShort},
        {"minimum code size 0", withCodeSize(0), Corrupt},
        {"minimum code size 9", withCodeSize(9), Corrupt},
        {"minimum code size 12", withCodeSize(12), Corrupt},
        {"width 0", withSides(0, 1), BadSize},
        {"height 0", withSides(3, 0), BadSize},
        // A 30-byte file announcing 400 million pixels is refused before they are allocated.
        {"20000 x 20000", withSides(20000, 20000), TooLarge},
    };
    for (const Case& c : cases) {
        const GifDecodeResult result = GifDecode(c.file);
        EXPECT_FALSE(result.picture) << c.name;
        EXPECT_EQ(result.status.fault, c.fault) << c.name;
    }
}

TEST(GifDecode, TruncatedAfterTheImageStillGivesThePicture)
{
    // No terminator and no trailer: the data ends inside the image's sub-blocks.
    std::vector<uint8_t> file = GifBuilder(3, 1, kFourColours).Image(0, 0, 3, 1, false, 2, kOneOneOne).Data();
    // Removes the zero that ends the sub-blocks, so the file stops right after the last code byte.
    file.pop_back();
    const auto result = GifDecode(file);
    ASSERT_TRUE(result.picture);
    EXPECT_EQ(RowsOf(result.picture), "111/");
}

TEST(GifDecode, ReadsStreamsThatGoOnAfterTheTableIsFull)
{
    std::mt19937 random(3);
    std::vector<uint8_t> pixels(200 * 150);
    for (auto& p : pixels)
        p = static_cast<uint8_t>(random() % 5);
    // Entries 258 to 4095 are 3838 in number, and each code but the last adds one until they are
    // used up. The picture needs no colour table because only indices are compared.
    const std::vector<uint8_t> file =
        GifBuilder(200, 150).Image(0, 0, 200, 150, false, 8, CompressWithoutClearing(pixels)).Trailer().Data();
    const auto frames = DecodeWithGiflib(file);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].indices, pixels);  // the fixture itself is a valid stream
    const auto result = GifDecode(file);
    ASSERT_TRUE(result.picture);
    std::vector<uint8_t> decoded;
    for (uint32_t y = 0; y < 150; ++y)
        for (uint32_t x = 0; x < 200; ++x)
            decoded.push_back(IndexAt(result.picture, x, y));
    EXPECT_EQ(decoded, pixels);
}
