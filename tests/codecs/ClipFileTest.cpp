/*
 * Tests the two clip file layouts: one stores an outline of points around a picture, the other a
 * picture followed by a mask of its own. The helpers assemble such files in memory, so a case can
 * damage a single field and expect one particular fault. Three levels are covered: the readers
 * that report why they refuse a file, the byte loaders that also deliver a mask and apply the
 * colour mode, and the path-based calls that choose a reader by the file's first word. Only the
 * last group writes temporary files, and it removes them at the end of each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "codecs/ClipFile.h"
#include "codecs/ClipLoader.h"
#include "codecs/GifTestSupport.h"
#include "codecs/JpegTestSupport.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

// Low byte first; bits above the sixteenth are dropped, so 0x12345 is stored as 45 23.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The bytes of an 8-bit block of the given size, every pixel `value`, entry i grey i.
std::vector<uint8_t> PaletteDib(uint32_t width, uint32_t height, uint8_t value, uint32_t sizeImage = 0)
{
    PaletteEntries entries{};
    for (int i = 0; i < 256; ++i)
        entries[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i),
                                           0};
    DibBlock block = DibNew8FromEntries(static_cast<int32_t>(width), static_cast<int32_t>(height), entries);
    // The fill starts after the header and colour table and covers row padding too: a picture 30
    // wide gets 32 set bytes in each row.
    std::fill(block.Data() + kPaletteDibPrefix, block.Data() + block.Size(), value);
    // Offset 20 of the info header is biSizeImage, the byte count of the rows; an uncompressed
    // picture may leave it 0.
    WriteLE32(block.Data() + 20, sizeImage);
    return {block.Data(), block.Data() + block.Size()};
}

// The bytes of a 24-bit block with every row byte 90. It has no colour table, so its rows start
// right after the info header.
std::vector<uint8_t> TrueColourDib(uint32_t width, uint32_t height)
{
    DibBlock block = DibNew24(width, height);
    std::fill(block.Data() + kInfoHeaderSize, block.Data() + block.Size(), uint8_t{90});
    return {block.Data(), block.Data() + block.Size()};
}

// An outline file: an 8-byte header ending in the number of points, 4 bytes for each point, a
// 14-byte bitmap file header, then the DIB. With four points the DIB starts at 8 + 16 + 14 = 38.
// Arguments are written unchecked, so that cases can pass values the reader must refuse.
std::vector<uint8_t> Clp1(uint16_t kind, uint16_t version, const std::vector<std::pair<uint16_t, uint16_t>>& points,
                          const std::vector<uint8_t>& dib, const char* signature = "BM")
{
    std::vector<uint8_t> file;
    Put16(file, kind);
    Put16(file, version);
    Put16(file, 0);
    Put16(file, static_cast<uint32_t>(points.size()));
    for (const auto& [x, y] : points) {
        Put16(file, x);
        Put16(file, y);
    }
    file.push_back(static_cast<uint8_t>(signature[0]));
    file.push_back(static_cast<uint8_t>(signature[1]));
    // The size and offset fields of the bitmap file header stay zero; files built this way must
    // still load.
    file.insert(file.end(), 12, 0);
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

// A file with its own mask: kind 5, a zero word, the picture's length in 32 bits, the picture,
// then the mask's header, table and first sizeImage row bytes. The mask's own header is not
// adjusted, so for a consistent file the caller gives PaletteDib the same number. maskDib must
// hold at least kPaletteDibPrefix + sizeImage bytes, or the copy runs past its end.
std::vector<uint8_t> Clp2(const std::vector<uint8_t>& picture, const std::vector<uint8_t>& maskDib, uint32_t sizeImage)
{
    std::vector<uint8_t> file;
    Put16(file, 5);
    Put16(file, 0);
    Put32(file, static_cast<uint32_t>(picture.size()));
    file.insert(file.end(), picture.begin(), picture.end());
    file.insert(file.end(), maskDib.begin(),
                maskDib.begin() + static_cast<std::ptrdiff_t>(kPaletteDibPrefix + sizeImage));
    return file;
}

// A copy of dib with its header's width and height replaced.
std::vector<uint8_t> WithSides(std::vector<uint8_t> dib, int32_t width, int32_t height)
{
    // Offsets 4 and 8 are biWidth and biHeight. The rows keep their old length, and a height of -2
    // is stored as 0xFFFFFFFE.
    WriteLE32(dib.data() + 4, static_cast<uint32_t>(width));
    WriteLE32(dib.data() + 8, static_cast<uint32_t>(height));
    return dib;
}

// The mask as rows from the top: '#' shown, '.' transparent.
std::string MaskRows(const LoadedPicture& loaded)
{
    std::string rows;
    for (int y = 0; y < loaded.height; ++y) {
        for (int x = 0; x < loaded.width; ++x)
            rows += IndexAt(loaded.mask, static_cast<uint32_t>(x), static_cast<uint32_t>(y)) == 255 ? '#' : '.';
        rows += '/';
    }
    return rows;
}

}  // namespace

TEST(LoadClip1, OutlineShowsWhatItEnclosesByTheWindingRule)
{
    struct Case {
        const char* name;
        std::vector<std::pair<uint16_t, uint16_t>> points;
        const char* rows;
    };
    // In points, y counts lines from 1 but x counts columns from 0, and the right and bottom edges
    // are left out: the square from (1, 1) to (3, 3) shows columns 1 and 2 of the top two rows.
    // The first two outlines do not repeat their starting point, so the loader has to close them.
    const Case cases[] = {
        {"square, lines from 1 at the top", {{1, 1}, {3, 1}, {3, 3}, {1, 3}}, ".##.../.##.../....../....../"},
        {"y of 0 and 20000 read as line 1", {{0, 0}, {5, 20000}, {5, 3}, {0, 3}}, "#####./#####./....../....../"},
        // Two overlapping squares drawn in one outline, both clockwise: the overlap is wound twice
        // and stays shown (the even-odd rule would hide it).
        {"crossing outline",
         {{0, 1}, {4, 1}, {4, 4}, {2, 4}, {2, 2}, {6, 2}, {6, 5}, {0, 5}, {0, 1}},
         "####../######/######/######/"},
    };
    for (const Case& c : cases) {
        LoadedPicture loaded;
        ASSERT_TRUE(LoadClip1Bytes(Clp1(0, 1, c.points, PaletteDib(6, 4, 7)), kColorMode256, loaded)) << c.name;
        EXPECT_EQ(MaskRows(loaded), c.rows) << c.name;
        // The loaded picture reports kind 5 although the file's own kind word is 0.
        EXPECT_EQ(loaded.kind, 5);
        EXPECT_EQ(loaded.colorCount, 256);
    }
}

// The requested mode decides the depth in both directions: an 8-bit picture becomes 24-bit, and a
// 24-bit one is reduced to 8. Both loads use the same LoadedPicture, so the second must replace
// what the first left there.
TEST(LoadClip1, AppliesTheColourModeRule)
{
    LoadedPicture loaded;
    const auto square = std::vector<std::pair<uint16_t, uint16_t>>{{0, 1}, {2, 1}, {2, 3}, {0, 3}};
    ASSERT_TRUE(LoadClip1Bytes(Clp1(11, 1, square, PaletteDib(2, 2, 7)), kColorModeTrueColor, loaded));
    EXPECT_EQ(DibGetBitCount(loaded.picture.Data()), 24);
    EXPECT_EQ(loaded.colorCount, 0);
    ASSERT_TRUE(LoadClip1Bytes(Clp1(11, 1, square, TrueColourDib(2, 2)), kColorMode256, loaded));
    EXPECT_EQ(DibGetBitCount(loaded.picture.Data()), 8);
    EXPECT_EQ(MaskRows(loaded), "##/##/");
}

TEST(Clp1Read, RefusesBrokenFilesWithTheirReason)
{
    const auto square = std::vector<std::pair<uint16_t, uint16_t>>{{0, 1}, {2, 1}, {2, 3}, {0, 3}};
    const auto good = Clp1(0, 1, square, PaletteDib(2, 2, 7));
    Clp1Contents contents;
    ASSERT_TRUE(Clp1Read(good, contents));
    // The 14-byte bitmap file header stays in front of the DIB in what the reader returns.
    EXPECT_EQ(contents.picture.Size(), PaletteDib(2, 2, 7).size() + 14);

    // All points coincide, so these outlines enclose nothing; only their count separates the
    // accepted case from the refused one.
    std::vector<std::pair<uint16_t, uint16_t>> tooMany(5001, {1, 1});
    std::vector<std::pair<uint16_t, uint16_t>> mostAllowed(5000, {1, 1});
    auto thirtyTwoBits = PaletteDib(2, 2, 7);
    // Offset 14 is biBitCount; the table and rows remain those of an 8-bit picture.
    WriteLE16(thirtyTwoBits.data() + 14, 32);
    using enum PictureFault;
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        PictureFault fault;
    };
    // The good file has 8 header bytes, 16 of points, 14 of file header and 1072 of DIB. Its first
    // 12 bytes therefore end after one point, and dropping the last 20 removes all 8 row bytes and
    // 12 of the table. The 20000 x 20000 header also has just 8 row bytes behind it, yet TooLarge
    // is expected, so the size limit must be tested before the row length.
    const Case cases[] = {
        {"5000 points", Clp1(0, 1, mostAllowed, PaletteDib(2, 2, 7)), None},
        {"5001 points", Clp1(0, 1, tooMany, PaletteDib(2, 2, 7)), Corrupt},
        {"kind 3", Clp1(3, 1, square, PaletteDib(2, 2, 7)), Unsupported},
        {"version 2", Clp1(0, 2, square, PaletteDib(2, 2, 7)), Unsupported},
        {"no BM", Clp1(0, 1, square, PaletteDib(2, 2, 7), "MB"), Corrupt},
        {"short points", std::vector<uint8_t>(good.begin(), good.begin() + 12), CutShort},
        {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 7), CutShort},
        {"picture rows cut", std::vector<uint8_t>(good.begin(), good.end() - 20), CutShort},
        {"no picture", Clp1(0, 1, square, {}), CutShort},
        {"32-bit picture", Clp1(0, 1, square, thirtyTwoBits), Unsupported},
        // Width 0 would make every row empty, so no row check could stop two billion of them.
        {"width 0, height two billion", Clp1(0, 1, square, WithSides(PaletteDib(2, 2, 7), 0, 2'000'000'000)), BadSize},
        {"negative height", Clp1(0, 1, square, WithSides(PaletteDib(2, 2, 7), 2, -2)), BadSize},
        {"20000 x 20000", Clp1(0, 1, square, WithSides(PaletteDib(2, 2, 7), 20000, 20000)), TooLarge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clp1Read(c.file, contents).fault, c.fault) << c.name;
}

TEST(LoadClip2, UsesTheFilesOwnMask)
{
    const auto picture = PaletteDib(40, 30, 3);
    auto mask = PaletteDib(40, 30, 0, 40 * 30);
    // Rows are stored bottom up, so the top row comes last, 40 * 29 = 1160 bytes past the table; a
    // width of 40 needs no padding.
    mask[kPaletteDibPrefix + 40 * 29] = 255;  // top-left pixel shown
    LoadedPicture loaded;
    ASSERT_TRUE(LoadClip2Bytes(Clp2(picture, mask, 40 * 30), kColorMode256, loaded));
    EXPECT_EQ(loaded.kind, 5);
    EXPECT_EQ(IndexAt(loaded.mask, 0, 0), 255);
    EXPECT_EQ(IndexAt(loaded.mask, 1, 0), 0);
    EXPECT_EQ(loaded.mask.Size(), picture.size());

    // biSizeImage 0: only header and table are read, every pixel stays transparent.
    ASSERT_TRUE(LoadClip2Bytes(Clp2(picture, PaletteDib(40, 30, 255, 0), 0), kColorModeTrueColor, loaded));
    EXPECT_EQ(MaskRows(loaded).find('#'), std::string::npos);
    EXPECT_EQ(DibGetBitCount(loaded.picture.Data()), 24);
}

TEST(Clp2Read, RefusesBrokenFilesWithTheirReason)
{
    const auto picture = PaletteDib(40, 30, 3);
    const auto mask = PaletteDib(40, 30, 255, 40 * 30);
    const auto good = Clp2(picture, mask, 40 * 30);
    Clp2Contents contents;
    ASSERT_TRUE(Clp2Read(good, contents));
    auto wrongLength = good;
    // Offset 4 is the picture length. Adding the 8 header bytes to this value would overflow a
    // signed 32-bit sum.
    WriteLE32(wrongLength.data() + 4, 0x7FFFFFFF);
    using enum PictureFault;
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        PictureFault fault;
    };
    // The 30 x 40 mask takes 1064 + 1200 bytes, exactly as many as the 40 x 30 picture, so only
    // comparing the sides can refuse it. The 4 x 4 true-colour picture has 88 bytes against 1080
    // for its mask.
    const Case cases[] = {
        {"short header", {5, 0, 0}, CutShort},
        {"picture length beyond the file", wrongLength, CutShort},
        {"mask longer than the picture", Clp2(TrueColourDib(4, 4), PaletteDib(4, 4, 255, 16), 16), Corrupt},
        {"mask of another size", Clp2(picture, PaletteDib(30, 40, 255, 1200), 1200), Corrupt},
        {"mask rows cut", std::vector<uint8_t>(good.begin(), good.end() - 1), CutShort},
        {"mask header cut",
         std::vector<uint8_t>(good.begin(), good.begin() + 8 + static_cast<std::ptrdiff_t>(picture.size()) + 20),
         CutShort},
        {"width 0, height two billion", Clp2(WithSides(picture, 0, 2'000'000'000), mask, 40 * 30), BadSize},
        {"20000 x 20000", Clp2(WithSides(picture, 20000, 20000), mask, 40 * 30), TooLarge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clp2Read(c.file, contents).fault, c.fault) << c.name;
}

TEST(ClipProbe, KindWordOrWhyNone)
{
    const std::string clip = WriteTempFile("probe.clp", {11, 0, 1, 0, 0, 0, 0, 0});
    // Three bytes hold a complete kind word, but the probe still has to call the file short.
    const std::string shortFile = WriteTempFile("short.clp", {5, 0, 0});
    const std::string highKind = WriteTempFile("high.clp", {12, 0, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(ClipProbeKind(clip), 11);
    EXPECT_EQ(ClipProbeKind(shortFile), kClipProbeShort);
    EXPECT_EQ(ClipProbeKind("/nonexistent/x.clp"), kClipProbeCannotOpen);

    LoadedPicture loaded;
    int kind = 0;
    // The kind is handed back even when loading fails: the refused word 12 here, the probe's
    // negative answer for the short file below.
    const PictureStatus high = LoadClip(highKind, kColorModeTrueColor, loaded, kind);
    EXPECT_EQ(high.fault, PictureFault::Unsupported);
    EXPECT_EQ(high.variant, PictureVariant::ClipKind);
    EXPECT_EQ(high.variantValue, 12u);
    EXPECT_EQ(kind, 12);
    EXPECT_EQ(LoadClip(shortFile, kColorModeTrueColor, loaded, kind).fault, PictureFault::CutShort);
    EXPECT_EQ(kind, kClipProbeShort);
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this clean-up.
    for (const auto& path : {clip, shortFile, highKind})
        std::filesystem::remove(path);
}

TEST(LoadClip, ChoosesTheReaderByKind)
{
    const auto square = std::vector<std::pair<uint16_t, uint16_t>>{{0, 1}, {2, 1}, {2, 3}, {0, 3}};
    const std::string clp1 = WriteTempFile("one.clp", Clp1(0, 1, square, PaletteDib(2, 2, 7)));
    const std::string clp2 = WriteTempFile("two.clp", Clp2(PaletteDib(40, 30, 3), PaletteDib(40, 30, 255, 1200), 1200));
    // Kind 3 goes to the outline reader, which accepts only 0 and 11.
    const std::string kind3 = WriteTempFile("three.clp", Clp1(3, 1, square, PaletteDib(2, 2, 7)));
    LoadedPicture loaded;
    int kind = 0;
    EXPECT_TRUE(LoadClip(clp1, kColorModeTrueColor, loaded, kind));
    // This is the word found in the file, not the kind stored in the loaded picture.
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(LoadClip(clp2, kColorModeTrueColor, loaded, kind));
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(LoadClip(kind3, kColorModeTrueColor, loaded, kind).variant, PictureVariant::ClipKind);
    EXPECT_EQ(kind, 3);
    for (const auto& path : {clp1, clp2, kind3})
        std::filesystem::remove(path);
}
