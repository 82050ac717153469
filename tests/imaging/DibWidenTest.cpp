/*
 * Widens hand-built 1-, 4- and 8-bit blocks to 8-bit ones with a full table of 256 entries.
 * RawBlock makes the source, one of the three functions under test converts it, and ExpectTable
 * and Pixels8 check the table and the pixels of the result. The last test feeds in blocks whose
 * header or entry count does not fit their bytes and wants an empty block back.
 */
#include <gtest/gtest.h>

#include "DibTestBlocks.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibWiden.h"

using dibtest::Pixels8;
using dibtest::Rgb;
using Rows = std::vector<std::vector<uint8_t>>;

namespace {
// An information-header block of the given bit count with a table of n entries and raw rows
// (bottom row first, each already padded).
DibBlock RawBlock(uint16_t bits, int32_t width, const std::vector<Rgb>& table,
                  const std::vector<std::vector<uint8_t>>& rows)
{
    size_t size = 40 + 4 * table.size();
    for (const auto& row : rows)
        size += row.size();
    DibBlock block = DibBlock::Allocate(size);
    uint8_t* dib = block.Data();
    DibWriteStandardHeader(dib, width, static_cast<int32_t>(rows.size()), bits);
    // Offset 32 is biClrUsed. It is set after the header call, which is not told the length of the
    // table.
    WriteLE32(dib + 32, static_cast<uint32_t>(table.size()));
    for (size_t i = 0; i < table.size(); ++i) {
        dib[40 + 4 * i] = table[i].blue;
        dib[40 + 4 * i + 1] = table[i].green;
        dib[40 + 4 * i + 2] = table[i].red;
        dib[40 + 4 * i + 3] = 0x11;  // reserved bytes are copied as they are
    }
    uint8_t* out = dib + 40 + 4 * table.size();
    for (const auto& row : rows)
        out = std::copy(row.begin(), row.end(), out);
    return block;
}

// Copied entries keep the reserved byte 0x11 from RawBlock, filled ones have 0, so the two can be
// told apart even when both are black. A failed ASSERT leaves this helper but not the test that
// called it.
void ExpectTable(const DibBlock& block, const std::vector<Rgb>& copied, bool white255)
{
    for (size_t i = 0; i < 256; ++i) {
        Rgb want{0, 0, 0};
        uint8_t reserved = 0;
        if (i < copied.size()) {
            want = copied[i];
            reserved = 0x11;
        } else if (i == 255 && white255) {
            want = {255, 255, 255};
        }
        ASSERT_EQ(dibtest::Entry(block, i), want) << "entry " << i;
        ASSERT_EQ(block.Data()[40 + 4 * i + 3], reserved) << "entry " << i;
    }
}
}  // namespace

TEST(DibUnpack1To8, TwoColoursFromTheFileThenBlackThenWhite)
{
    const std::vector<Rgb> table = {{10, 20, 30}, {40, 50, 60}};
    // 10 pixels wide: 2 bytes per row, stride 4. Bottom row first.
    const DibBlock source = RawBlock(1, 10, table, {{0b10000000, 0b01000000, 0, 0}, {0b01010101, 0b11000000, 0, 0}});
    const DibBlock wide = DibUnpack1To8(source, 2);
    ASSERT_TRUE(wide);
    // Ten 8-bit pixels are padded to a stride of 12.
    EXPECT_EQ(wide.Size(), 1064u + 12u * 2u);
    ExpectTable(wide, table, true);
    // The highest bit is the leftmost pixel. The bottom row 10000000 01 becomes 1, eight zeros and
    // 1, and is listed last because Pixels8 gives the top row first.
    EXPECT_EQ(Pixels8(wide), (Rows{{0, 1, 0, 1, 0, 1, 0, 1, 1, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}}));
}

TEST(DibUnpack4To8, HighNibbleFirst)
{
    const std::vector<Rgb> table = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    // 5 pixels: 3 bytes, stride 4.
    const DibBlock source = RawBlock(4, 5, table, {{0x12, 0x01, 0x20, 0xEE}});
    const DibBlock wide = DibUnpack4To8(source, 3);
    ASSERT_TRUE(wide);
    ExpectTable(wide, table, true);
    // The fifth pixel is the high nibble of 0x20; its low nibble and the padding byte 0xEE must
    // not show up.
    EXPECT_EQ(Pixels8(wide), (Rows{{1, 2, 0, 1, 2}}));
}

TEST(DibWidenPalette8, ShortTableFilledWithZeros)
{
    std::vector<Rgb> table(16);
    // White at 15 shows that the last entry is copied. Entry 255 stays black here, unlike in the
    // 1- and 4-bit widenings.
    table[15] = {255, 255, 255};
    const DibBlock source = RawBlock(8, 3, table, {{15, 0, 7, 0xAB}});
    const DibBlock wide = DibWidenPalette8(source, 16);
    ASSERT_TRUE(wide);
    ExpectTable(wide, table, false);
    EXPECT_EQ(Pixels8(wide), (Rows{{15, 0, 7}}));
    EXPECT_EQ(wide.Data()[1064 + 3], 0);  // padding is not copied
}

TEST(DibWidenings, RefuseWhatTheyCannotReadSafely)
{
    const std::vector<Rgb> two = {{0, 0, 0}, {9, 9, 9}};
    DibBlock shortRows = RawBlock(1, 64, two, {{0, 0, 0, 0}});  // claims 64 pixels, has 32
    DibBlock tall = RawBlock(1, 8, two, {{0, 0, 0, 0}});
    // Offset 8 is the height; the block still holds a single row.
    WriteLE32(tall.Data() + 8, 0x7FFFFFFF);
    DibBlock negative = RawBlock(1, 8, two, {{0, 0, 0, 0}});
    // A negative height marks a DIB whose rows run from the top down.
    WriteLE32(negative.Data() + 8, static_cast<uint32_t>(-1));
    DibBlock fourBit = RawBlock(4, 8, two, {{0, 0, 0, 0}});
    // The conversions run while this array is built, before the loop. The case with 200 entries
    // would need 840 bytes for header and table, but its block has 52.
    const struct {
        const char* name;
        DibBlock result;
    } cases[] = {
        {"rows past the end", DibUnpack1To8(shortRows, 2)},
        {"huge height", DibUnpack1To8(tall, 2)},
        {"top-down", DibUnpack1To8(negative, 2)},
        {"table past the end", DibUnpack1To8(RawBlock(1, 8, two, {{0, 0, 0, 0}}), 200)},
        {"n above 255", DibUnpack4To8(fourBit, 256)},
        {"wrong bit count", DibUnpack1To8(fourBit, 2)},
        {"8-bit n above 256", DibWidenPalette8(RawBlock(8, 1, two, {{0, 0, 0, 0}}), 257)},
        {"null", DibWidenPalette8(DibBlock(), 2)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.result) << c.name;
}
