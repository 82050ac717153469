/*
 * Checks how a palette finds the nearest entry, hands out its entries and refuses bad counts, and
 * then how one is filled from the colour table of a DIB block. Blocks whose header must disagree
 * with their data are written field by field. A refusal is a return value of 0.
 */
#include <gtest/gtest.h>

#include "DibTestBlocks.h"
#include "imaging/ByteOrder.h"
#include "imaging/CPalette.h"
#include "imaging/DibPalette.h"

using dibtest::Rgb;

TEST(CPalette, NearestIndexBySquaredDistanceLowestIndexWinsTies)
{
    const PaletteEntry entries[] = {{0, 0, 0, 0},       {250, 250, 250, 0}, {255, 255, 255, 0},
                                    {255, 255, 255, 0}, {10, 0, 0, 0},      {0, 10, 0, 0}};
    CPalette palette;
    ASSERT_EQ(palette.CreatePalette(entries, 6), 1);
    struct Case {
        COLORREF color;
        uint32_t want;
    };
    const Case cases[] = {
        {RGB(255, 255, 255), 2},  // white twice: the first copy
        {RGB(251, 251, 251), 1},
        {RGB(10, 10, 0), 4},  // equally far from entries 4 and 5: the lower wins
        {RGB(0, 0, 0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(palette.GetNearestPaletteIndex(c.color), c.want) << std::hex << c.color;
    // With no entries there is no nearest one, so the invalid index comes back instead of 0, which
    // would be a real entry.
    EXPECT_EQ(CPalette().GetNearestPaletteIndex(0), CPalette::kInvalidIndex);
}

TEST(CPalette, EntriesAndLimits)
{
    std::vector<PaletteEntry> many(257);
    CPalette palette;
    // 256 entries are the most a palette takes; a refused count must leave it empty.
    EXPECT_EQ(palette.CreatePalette(many.data(), 257), 0);
    EXPECT_EQ(palette.CreatePalette(many.data(), 0), 0);
    EXPECT_TRUE(palette.IsEmpty());
    many[1] = {1, 2, 3, 4};
    ASSERT_EQ(palette.CreatePalette(many.data(), 3), 1);
    PaletteEntry out[4] = {};
    // Four entries are asked for from index 1, but three exist, so entries 1 and 2 are copied.
    EXPECT_EQ(palette.GetPaletteEntries(1, 4, out), 2u);
    EXPECT_EQ(out[0].blue, 3);
    EXPECT_EQ(out[0].flags, 4);
    // Starting right at the count copies nothing.
    EXPECT_EQ(palette.GetPaletteEntries(3, 1, out), 0u);
}

TEST(DibCreatePalette, TakesTheTableOfPaletteBlocksOnly)
{
    DibBlock picture = dibtest::Palette8({{1, 2, 3}, {250, 250, 250}}, {{0, 1}});
    // Entry 1 starts at byte 44 and its reserved byte is 47. The write also zeroes bytes 48 to 50,
    // the colours of entry 2, which no check here reads.
    WriteLE32(picture.Data() + 40 + 4 * 1 + 3, 0x7F);  // a reserved byte does not become a flag
    CPalette palette;
    ASSERT_EQ(DibCreatePalette(picture, palette), 1);
    EXPECT_EQ(palette.GetEntryCount(), 256u);
    EXPECT_EQ(palette.Entries()[0].red, 1);
    EXPECT_EQ(palette.Entries()[0].blue, 3);
    EXPECT_EQ(palette.Entries()[1].flags, 0);

    CPalette none;
    EXPECT_EQ(DibCreatePalette(DibNew24(2, 2), none), 0);
    EXPECT_EQ(DibCreatePalette(DibBlock(), none), 0);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(DibCreatePalette, RefusesATableThatRunsPastTheBlock)
{
    // Room for the 40-byte header and two four-byte entries.
    DibBlock block = DibBlock::Allocate(40 + 8);
    WriteLE32(block.Data(), 40);
    WriteLE16(block.Data() + 14, 8);
    WriteLE32(block.Data() + 32, 16);  // 16 entries claimed, 2 present
    CPalette palette;
    EXPECT_EQ(DibCreatePalette(block, palette), 0);
    // Two entries end exactly at the block's last byte, which is still accepted.
    WriteLE32(block.Data() + 32, 2);
    EXPECT_EQ(DibCreatePalette(block, palette), 1);
    EXPECT_EQ(palette.GetEntryCount(), 2u);
}

TEST(DibCreatePalette, ReadsTriplesAfterACoreHeader)
{
    DibBlock block = DibBlock::Allocate(12 + 6);
    WriteLE32(block.Data(), 12);
    // One bit per pixel means two entries, here three bytes each in the order blue, green, red, so
    // the second has blue 40 and red 60.
    WriteLE16(block.Data() + 10, 1);
    const uint8_t triples[] = {10, 20, 30, 40, 50, 60};
    std::copy(std::begin(triples), std::end(triples), block.Data() + 12);
    CPalette palette;
    ASSERT_EQ(DibCreatePalette(block, palette), 1);
    ASSERT_EQ(palette.GetEntryCount(), 2u);
    EXPECT_EQ(palette.Entries()[1].red, 60);
    EXPECT_EQ(palette.Entries()[1].blue, 40);
}
