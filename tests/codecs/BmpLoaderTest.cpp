/*
 * Builds small BMP files in memory, runs them through the loader and checks the picture, the mask,
 * the palettes and the refusal reasons that come back. Each test fills a BmpFixture, MakeBmp turns
 * it into bytes, and Load or LoadBmpBytes reads those in full-colour or 256-colour mode; the last
 * test goes through a real path instead. Tests that need a broken or unusual file patch the
 * finished bytes at fixed header offsets, so those offsets must stay in step with MakeBmp. Results
 * are read straight from the DIB memory, bottom row first.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "codecs/BmpLoader.h"
#include "codecs/BmpReader.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibQuery.h"

namespace {
struct Rgb {
    uint8_t red, green, blue;
};

// A BMP file: information header, table, rows given bottom row first and padded here.
struct BmpFixture {
    // The defaults give a single 8-bit row of two pixels. Nothing ties these fields to the rows or
    // the table, so a test that changes one has to supply matching data itself.
    uint16_t bits = 8;
    int32_t width = 2;
    int32_t height = 1;
    std::vector<Rgb> table;
    std::vector<std::vector<uint8_t>> rows;  // raw row bytes, bottom first, before padding
    // Written to the header as it stands, independent of table.size(), so a fixture can announce a
    // different count from the table it carries. Designated initialisers must follow the
    // declaration order, which is why tests name clrUsed after rows.
    uint32_t clrUsed = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    int32_t xPels = 0;
};

// Lays out a 14-byte file header, a 40-byte information header, the table and the padded rows.
// Header fields are copied without checks, because some tests need values that contradict the
// data.
std::vector<uint8_t> MakeBmp(const BmpFixture& s)
{
    std::vector<uint8_t> file(54);
    file[0] = 'B';
    file[1] = 'M';
    // The rows start behind the table: 54 + 4 * 256 = 1078 for a full 8-bit table, or 54 with no
    // table.
    WriteLE32(&file[10], static_cast<uint32_t>(54 + 4 * s.table.size()));
    WriteLE32(&file[14], 40);
    WriteLE32(&file[18], static_cast<uint32_t>(s.width));
    WriteLE32(&file[22], static_cast<uint32_t>(s.height));
    WriteLE16(&file[26], 1);
    WriteLE16(&file[28], s.bits);
    WriteLE32(&file[30], s.compression);
    WriteLE32(&file[34], s.sizeImage);
    WriteLE32(&file[38], static_cast<uint32_t>(s.xPels));
    WriteLE32(&file[46], s.clrUsed);
    for (const Rgb& c : s.table)
        file.insert(file.end(), {c.blue, c.green, c.red, 0});
    // Each row is taken by copy, as padding it must not alter the const fixture. A row of 6 bytes
    // grows to 8, one of 2 bytes to 4, with zeros in the added bytes.
    for (auto row : s.rows) {
        row.resize(DibRowStride(row.size()));
        file.insert(file.end(), row.begin(), row.end());
    }
    // The total length is known once the rows are appended, so this field is filled in last.
    WriteLE32(&file[2], static_cast<uint32_t>(file.size()));
    return file;
}

// The status tests as true when there is no fault. Callers often pass a temporary file and look at
// out afterwards, so the loaded picture must hold its own bytes rather than point into the input.
PictureStatus Load(const std::vector<uint8_t>& file, int mode, LoadedPicture& out)
{
    return LoadBmpBytes(file.data(), file.size(), mode, out);
}

// Mask and picture pixel bytes of row r (0 = bottom), x from 0.
uint8_t MaskAt(const LoadedPicture& p, int x, int r)
{
    // The mask has one byte per pixel: 255 where the picture is opaque, 0 where it is transparent.
    // Its row stride follows from the width alone, whatever depth the picture has.
    const size_t stride = DibRowStride(static_cast<size_t>(p.width));
    return DibGetBits(p.mask.Data())[stride * static_cast<size_t>(r) + static_cast<size_t>(x)];
}

// Valid for a 24-bit picture only, since it steps three bytes per pixel. The result points at
// blue, green, red in that order, so [0] is blue and [2] is red.
const uint8_t* Pixel24(const LoadedPicture& p, int x, int r)
{
    const size_t stride = DibRowStride(3 * static_cast<size_t>(p.width));
    return DibGetBits(p.picture.Data()) + stride * static_cast<size_t>(r) + 3 * static_cast<size_t>(x);
}

// Entry i is the grey (i, i, i), so after expansion to full colour a pixel's channel value tells
// which index it had. n must not exceed 256, or the values wrap round.
std::vector<Rgb> GreyRamp(size_t n)
{
    std::vector<Rgb> table;
    for (size_t i = 0; i < n; ++i)
        table.push_back({uint8_t(i), uint8_t(i), uint8_t(i)});
    return table;
}
}  // namespace

TEST(LoadBmp, TrueColourFileKeepsItsOwnHeaderAndBytes)
{
    BmpFixture fixture{
        .bits = 24, .width = 2, .height = 2, .rows = {{1, 2, 3, 255, 255, 255}, {255, 255, 255, 9, 9, 9}}};
    // Two rows of 6 bytes padded to 8 make 16. This and the resolution are set to non-zero values
    // so that a header rebuilt with zeros there would fail the byte comparison below.
    fixture.sizeImage = 16;
    fixture.xPels = 2835;
    const std::vector<uint8_t> file = MakeBmp(fixture);
    LoadedPicture p;
    ASSERT_TRUE(Load(file, kColorModeTrueColor, p));
    // The block is as long as the whole file although the DIB begins after the 14-byte file
    // header, so 14 bytes at its end are spare and the comparison leaves them out.
    ASSERT_EQ(p.picture.Size(), file.size());
    EXPECT_EQ(0, std::memcmp(p.picture.Data(), file.data() + 14, file.size() - 14));
    EXPECT_EQ(ReadLE32(p.picture.Data() + 20), 16u);
    EXPECT_EQ(p.kind, 5);
    EXPECT_EQ(p.colorCount, 0);
    EXPECT_TRUE(p.picturePalette.IsEmpty());
    EXPECT_EQ(p.maskPalette.GetEntryCount(), 256u);
    // The bottom row is (1, 2, 3) then white, so its mask is 255 then 0; the top row begins with
    // white, so 0 again. This also pins the mask to the picture's bottom-up row order.
    EXPECT_EQ(MaskAt(p, 0, 0), 255);
    EXPECT_EQ(MaskAt(p, 1, 0), 0);
    EXPECT_EQ(MaskAt(p, 0, 1), 0);
}

TEST(LoadBmp, FourBitTableWithoutWhiteGivesAnOpaqueMask)
{
    const BmpFixture fixture{
        .bits = 4, .width = 3, .height = 1, .table = {{10, 10, 10}, {200, 0, 0}}, .rows = {{0x01, 0x10}}, .clrUsed = 2};
    LoadedPicture p;
    ASSERT_TRUE(Load(MakeBmp(fixture), kColorMode256, p));
    EXPECT_EQ(p.colorCount, 256);
    // The nibbles 0, 1, 1 use only the two dark entries, so no pixel may turn transparent. The
    // check on entry 255 below shows where the widened table has its white, an index these pixels
    // do not use.
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(MaskAt(p, x, 0), 255) << x;
    const uint8_t* entry255 = p.picture.Data() + 40 + 4 * 255;
    // The AND of the three channels is 255 only if each of them is 255.
    EXPECT_EQ(entry255[0] & entry255[1] & entry255[2], 255);
    // After widening each pixel has its own byte, so byte 1 holds the second pixel's index, 1.
    // Rows still packed as nibbles would have 0x10 here.
    EXPECT_EQ(DibGetBits(p.picture.Data())[1], 1);
}

TEST(LoadBmp, EightBitTablesShortOrFull)
{
    struct Case {
        const char* name;
        uint32_t clrUsed;
        size_t entries;
        bool keptAsRead;
    };
    // A count of 0 stands for the full 256 entries, so it and an explicit 256 must both leave the
    // block as read. Only the short table is rebuilt.
    const Case cases[] = {
        {"16 entries widened", 16, 16, false},
        {"count 0 kept", 0, 256, true},
        {"count 256 kept", 256, 256, true},
    };
    for (const auto& c : cases) {
        const BmpFixture fixture{
            .bits = 8, .width = 2, .height = 1, .table = GreyRamp(c.entries), .rows = {{15, 3}}, .clrUsed = c.clrUsed};
        const std::vector<uint8_t> file = MakeBmp(fixture);
        LoadedPicture p;
        ASSERT_TRUE(Load(file, kColorMode256, p)) << c.name;
        EXPECT_EQ(p.colorCount, 256) << c.name;
        const uint8_t* dib = p.picture.Data();
        if (c.keptAsRead) {
            ASSERT_EQ(p.picture.Size(), file.size()) << c.name;
            EXPECT_EQ(0, std::memcmp(dib, file.data() + 14, file.size() - 14)) << c.name;
        } else {
            // 40 header bytes and 256 * 4 table bytes make 1064; the single row of two pixels is
            // padded to 4. The entries from 16 up, which the file did not give, must be zero.
            EXPECT_EQ(p.picture.Size(), 1064u + 4u) << c.name;
            EXPECT_EQ(dib[40 + 4 * 15], 15) << c.name;
            for (size_t i = 16; i < 256; ++i)
                ASSERT_EQ(ReadLE32(dib + 40 + 4 * i), 0u) << c.name << " entry " << i;
        }
        EXPECT_EQ(DibGetBits(dib)[0], 15) << c.name;
        EXPECT_EQ(p.picturePalette.GetEntryCount(), 256u) << c.name;
    }
}

TEST(LoadBmp, FullColourModeExpandsAfterTheMaskIsMade)
{
    // No pure white: entry 1 (250, 250, 250) is nearest to white, so its pixel is transparent,
    // which a mask made from the expanded picture would not give.
    const BmpFixture fixture{
        .bits = 8, .width = 2, .height = 1, .table = {{0, 0, 0}, {250, 250, 250}}, .rows = {{1, 0}}, .clrUsed = 2};
    LoadedPicture p;
    ASSERT_TRUE(Load(MakeBmp(fixture), kColorModeTrueColor, p));
    EXPECT_EQ(DibGetBitCount(p.picture.Data()), 24);
    EXPECT_EQ(p.colorCount, 0);
    EXPECT_TRUE(p.picturePalette.IsEmpty());
    EXPECT_EQ(Pixel24(p, 0, 0)[0], 250);
    EXPECT_EQ(MaskAt(p, 0, 0), 0);
    EXPECT_EQ(MaskAt(p, 1, 0), 255);
}

// The opposite conversion: a 24-bit file has no table, so 256-colour mode has to produce both the
// 8-bit indices and a full palette.
TEST(LoadBmp, TwoFiftySixColourModeReducesTrueColour)
{
    const BmpFixture fixture{.bits = 24, .width = 1, .height = 1, .rows = {{10, 20, 30}}};
    LoadedPicture p;
    ASSERT_TRUE(Load(MakeBmp(fixture), kColorMode256, p));
    EXPECT_EQ(DibGetBitCount(p.picture.Data()), 8);
    EXPECT_EQ(p.colorCount, 256);
    EXPECT_EQ(p.picturePalette.GetEntryCount(), 256u);
}

TEST(LoadBmp, TrueColourFileWithATableBecomesPlainTrueColour)
{
    const BmpFixture fixture{
        .bits = 24, .width = 1, .height = 2, .table = GreyRamp(4), .rows = {{1, 2, 3}, {4, 5, 6}}, .clrUsed = 4};
    LoadedPicture p;
    ASSERT_TRUE(Load(MakeBmp(fixture), kColorModeTrueColor, p));
    EXPECT_EQ(p.colorCount, 0);
    // The four table entries must be gone from the block, with the rows directly behind the
    // header. Pixel24 then finds blue 4 in the top row and red 3 in the bottom one.
    EXPECT_EQ(DibGetColorCount(p.picture.Data()), 0u);
    EXPECT_EQ(Pixel24(p, 0, 1)[0], 4);
    EXPECT_EQ(Pixel24(p, 0, 0)[2], 3);
}

TEST(LoadBmp, RefusesFilesOutsideTheModelOrInconsistentWithTheirReason)
{
    const BmpFixture good{.bits = 8, .width = 2, .height = 2, .table = GreyRamp(256), .rows = {{0, 1}, {1, 0}}};
    const size_t goodSize = MakeBmp(good).size();
    struct Case {
        const char* name;
        // Patches a fresh copy of the good file, so each case differs from a loadable file by its
        // own damage alone. The variant is given for Unsupported cases and stays None for the
        // others.
        std::function<void(std::vector<uint8_t>&)> damage;
        PictureFault fault;
        PictureVariant variant = PictureVariant::None;
    };
    using enum PictureFault;
    // The good file has 54 + 1024 + 8 = 1086 bytes and its DIB takes 40 + 1024 + 8 = 1072. Cutting
    // 15 bytes leaves 1071, one too few for the DIB. The 20000 x 20000 case has a width under
    // 65535, so it is the announced area that is refused.
    const Case cases[] = {
        {"no signature", [](auto& f) { f[1] = 'A'; }, NotThisFormat},
        {"core header", [](auto& f) { WriteLE32(&f[14], 12); }, Unsupported, PictureVariant::BmpHeader},
        {"version 4 header", [](auto& f) { WriteLE32(&f[14], 108); }, Unsupported, PictureVariant::BmpHeader},
        {"RLE", [](auto& f) { WriteLE32(&f[30], 1); }, Unsupported, PictureVariant::BmpCompressed},
        {"bit fields", [](auto& f) { WriteLE32(&f[30], 3); }, Unsupported, PictureVariant::BmpCompressed},
        {"16 bits", [](auto& f) { WriteLE16(&f[28], 16); }, Unsupported, PictureVariant::BmpBitCount},
        {"32 bits", [](auto& f) { WriteLE16(&f[28], 32); }, Unsupported, PictureVariant::BmpBitCount},
        {"2 bits", [](auto& f) { WriteLE16(&f[28], 2); }, Unsupported, PictureVariant::BmpBitCount},
        {"top-down", [](auto& f) { WriteLE32(&f[22], static_cast<uint32_t>(-2)); }, Unsupported,
         PictureVariant::BmpTopDown},
        {"negative width", [](auto& f) { WriteLE32(&f[18], static_cast<uint32_t>(-2)); }, BadSize},
        {"zero width", [](auto& f) { WriteLE32(&f[18], 0); }, BadSize},
        {"zero height", [](auto& f) { WriteLE32(&f[22], 0); }, BadSize},
        {"huge height", [](auto& f) { WriteLE32(&f[22], 2000000); }, TooLarge},
        {"width above 65535", [](auto& f) { WriteLE32(&f[18], 70000); }, TooLarge},
        {"20000 x 20000 announced", [](auto& f) { WriteLE32(&f[18], 20000), WriteLE32(&f[22], 20000); }, TooLarge},
        {"257 colours", [](auto& f) { WriteLE32(&f[46], 257); }, Corrupt},
        {"65536 colours", [](auto& f) { WriteLE32(&f[46], 65536); }, Corrupt},
        {"file shorter than its rows", [](auto& f) { f.resize(f.size() - 15); }, CutShort},
        {"only a file header", [](auto& f) { f.resize(20); }, CutShort},
        {"empty", [](auto& f) { f.clear(); }, CutShort},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> file = MakeBmp(good);
        c.damage(file);
        LoadedPicture p;
        const PictureStatus status = LoadBmpBytes(file.data(), file.size(), kColorModeTrueColor, p);
        EXPECT_EQ(status.fault, c.fault) << c.name;
        EXPECT_EQ(status.variant, c.variant) << c.name;
        // A cut-short file reports the place where its data ended, which is its length, even when
        // that is 0.
        if (c.fault == CutShort) {
            EXPECT_EQ(status.offset, file.size()) << c.name;
        }
        // The width is reported as the header gives it, sign included, so -2 comes back as -2. The
        // condition also keeps the read at offset 18 away from the files cut to 20 and 0 bytes.
        if (c.fault == TooLarge || c.fault == BadSize) {
            EXPECT_EQ(status.width, ReadLE32Signed(&file[18])) << c.name;
        }
        // A refused file must leave neither a picture nor a mask behind.
        EXPECT_FALSE(p.picture) << c.name;
        EXPECT_FALSE(p.mask) << c.name;
    }
    // A file a few bytes short of its last row's padding still lies inside its block.
    std::vector<uint8_t> file = MakeBmp(good);
    // Each row is two pixels and two padding bytes, so dropping two bytes from the end loses no
    // pixel and the load must succeed.
    file.resize(goodSize - 2);
    LoadedPicture p;
    EXPECT_TRUE(LoadBmpBytes(file.data(), file.size(), kColorModeTrueColor, p));
}

// Rows are read from the file header's offset when it is sound, else right after the table.
TEST(LoadBmp, RowsAreFoundAtTheOffsetTheFileGivesWhenItIsSound)
{
    // Two grey rows of two pixels: bottom 0x11 0x22, top 0x33 0x44.
    const BmpFixture fixture{
        .bits = 8, .width = 2, .height = 2, .table = GreyRamp(256), .rows = {{0x11, 0x22}, {0x33, 0x44}}};
    const std::vector<uint8_t> plain = MakeBmp(fixture);
    // Also the fallback position of the rows. With 8 row bytes behind it, an offset of tableEnd +
    // 4 leaves only 4 and cannot be used.
    const uint32_t tableEnd = 54 + 1024;
    auto withOffset = [&](uint32_t offBits) {
        std::vector<uint8_t> f = plain;
        WriteLE32(&f[10], offBits);
        return f;
    };
    // The 0xEE filler would appear as grey 0xEE pixels if the rows were read right after the
    // table, so these cases prove that a sound offset is followed.
    auto withGap = [&](size_t gap) {
        std::vector<uint8_t> f = plain;
        f.insert(f.begin() + tableEnd, gap, 0xEE);
        WriteLE32(&f[10], static_cast<uint32_t>(tableEnd + gap));
        return f;
    };
    // A true-colour file whose colour-count field claims a table of 16 entries.
    auto trueColour = [](bool tablePresent) {
        const BmpFixture tc{.bits = 24,
                            .width = 1,
                            .height = 1,
                            .table = tablePresent ? GreyRamp(16) : std::vector<Rgb>{},
                            .rows = {{0x10, 0x20, 0x30}},
                            .clrUsed = 16};
        std::vector<uint8_t> f = MakeBmp(tc);
        // Offset 54 is where the table begins. With the table present, taking it at its word would
        // read entry 0, black, instead of the pixel 0x10 0x20 0x30 that lies 64 bytes further on.
        WriteLE32(&f[10], 54);
        return f;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        PictureFault fault;
    };
    const Case cases[] = {
        {"offset 0", withOffset(0), PictureFault::None},
        {"offset inside the headers", withOffset(20), PictureFault::None},
        {"offset past the end", withOffset(static_cast<uint32_t>(plain.size() + 100)), PictureFault::None},
        {"offset leaving too little for the rows", withOffset(tableEnd + 4), PictureFault::None},
        {"garbage offset", withOffset(0xFFFFFFF0u), PictureFault::None},
        {"gap of 6 bytes", withGap(6), PictureFault::None},
        {"gap of 1 byte", withGap(1), PictureFault::None},
        {"24 bits, table present, offset at the table", trueColour(true), PictureFault::None},
        // The table rule then wants 64 more bytes than the file holds.
        {"24 bits, rows straight after the header", trueColour(false), PictureFault::CutShort},
    };
    for (const Case& c : cases) {
        LoadedPicture p;
        const PictureStatus status = LoadBmpBytes(c.file.data(), c.file.size(), kColorModeTrueColor, p);
        ASSERT_EQ(status.fault, c.fault) << c.name;
        if (!status)
            continue;
        // The true-colour fixtures are one pixel wide and the grey ones two, so the width tells
        // which expected pixels apply.
        if (p.width == 1) {
            EXPECT_EQ(Pixel24(p, 0, 0)[0], 0x10) << c.name;
            EXPECT_EQ(Pixel24(p, 0, 0)[2], 0x30) << c.name;
            continue;
        }
        // Full-colour mode expands the grey indices to equal channels.
        EXPECT_EQ(Pixel24(p, 0, 0)[0], 0x11) << c.name;
        EXPECT_EQ(Pixel24(p, 1, 0)[0], 0x22) << c.name;
        EXPECT_EQ(Pixel24(p, 0, 1)[0], 0x33) << c.name;
        EXPECT_EQ(Pixel24(p, 1, 1)[0], 0x44) << c.name;
    }
}

TEST(LoadBmp, TablesLongerThanThePixelsCanIndex)
{
    // One bit can index two entries, so a count of 3 is refused while a count of 1 is accepted. In
    // 0x80 the top bit is the leftmost pixel, giving it index 1.
    const BmpFixture oneBit{.bits = 1, .width = 1, .height = 1, .table = GreyRamp(3), .rows = {{0x80}}, .clrUsed = 3};
    const BmpFixture oneEntry{.bits = 1, .width = 1, .height = 1, .table = GreyRamp(1), .rows = {{0x80}}, .clrUsed = 1};
    LoadedPicture p;
    EXPECT_EQ(Load(MakeBmp(oneBit), kColorModeTrueColor, p).fault, PictureFault::Corrupt);
    ASSERT_TRUE(Load(MakeBmp(oneEntry), kColorModeTrueColor, p));
    // Pixel 1 has no entry of its own: it takes the zero-filled entry 1, black.
    EXPECT_EQ(Pixel24(p, 0, 0)[0], 0);
}

TEST(LoadBmp, ReadsFromAPath)
{
    const BmpFixture fixture{.bits = 24, .width = 1, .height = 1, .rows = {{1, 2, 3}}};
    const std::vector<uint8_t> file = MakeBmp(fixture);
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file.
    const auto path =
        std::filesystem::temp_directory_path() / ("hagiro_bmp_loader_test_" + std::to_string(::getpid()) + ".bmp");
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before LoadBmp opens the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    LoadedPicture p;
    EXPECT_TRUE(LoadBmp(path.string(), kColorModeTrueColor, p));
    ASSERT_TRUE(p.picture);
    EXPECT_EQ(p.picture.Size(), file.size());
    EXPECT_EQ(0, std::memcmp(p.picture.Data(), file.data() + 14, file.size() - 14));
    std::filesystem::remove(path);
    // The same path, now removed, must report the system's own error code along with the fault. A
    // folder is told apart from a missing file by its own fault and node kind.
    const PictureStatus missing = LoadBmp(path.string(), kColorModeTrueColor, p);
    EXPECT_EQ(missing.fault, PictureFault::CannotOpen);
    EXPECT_EQ(missing.systemError, ENOENT);
    const PictureStatus folder = LoadBmp("/", kColorModeTrueColor, p);
    EXPECT_EQ(folder.fault, PictureFault::NotRegularFile);
    EXPECT_EQ(folder.node, FileNodeKind::Folder);
}
