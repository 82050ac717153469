/*
 * Checks the creation of 24-bit and 8-bit DIB blocks: row padding, header fields, block size, the
 * offset of the pixels, and expansion from palette to true colour. Several tests write straight
 * into the header to build blocks whose fields and size disagree.
 */
#include <gtest/gtest.h>

#include "imaging/ByteOrder.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

TEST(DibRowStride, RoundsRowBytesUpToFour)
{
    struct Case {
        size_t rowBytes;
        size_t stride;
    };
    // Multiples of four stay as they are, 0 included; 5 goes up to 8 and 9 to 12.
    const Case cases[] = {{1, 4}, {9, 12}, {3, 4}, {4, 4}, {0, 0}, {5, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(DibRowStride(c.rowBytes), c.stride) << "row bytes " << c.rowBytes;
}

TEST(DibNew24, WritesStandardHeaderAndExactSize)
{
    DibBlock block = DibNew24(3, 2);
    ASSERT_TRUE(block);
    // Three pixels take 9 bytes, padded to 12, for two rows after the 40-byte header.
    EXPECT_EQ(block.Size(), 40u + 12u * 2u);
    EXPECT_EQ(DibGetWidth(block.Data()), 3);
    EXPECT_EQ(DibGetHeight(block.Data()), 2);
    EXPECT_EQ(DibGetBitCount(block.Data()), 24);
    EXPECT_EQ(DibGetColorCount(block.Data()), 0u);
    EXPECT_EQ(DibGetBitsOffset(block.Data()), 40u);
}

TEST(DibNew24, TakesSixteenBitSizes)
{
    // Just the low 16 bits of the width are kept, so 0x10002 becomes 2.
    DibBlock block = DibNew24(0x10002, 1);
    ASSERT_TRUE(block);
    EXPECT_EQ(DibGetWidth(block.Data()), 2);
}

TEST(DibGetBits, UsesClrImportantWhenTrueColourTableIsEmpty)
{
    DibBlock block = DibNew24(2, 2);
    ASSERT_TRUE(block);
    // Byte 36 of the header is biClrImportant. Two entries of 4 bytes move the pixels from 40 to
    // 48.
    WriteLE32(block.Data() + 36, 2);
    EXPECT_EQ(DibGetBitsOffset(block.Data()), 48u);
}

TEST(DibExpand8To24, LooksUpEachIndexInTheTable)
{
    PaletteEntries entries{};
    entries[7] = {10, 20, 30, 0};
    DibBlock block = DibNew8FromEntries(1, 1, entries);
    ASSERT_TRUE(block);
    // 1064 is the 40-byte header plus 256 table entries of 4 bytes; the single pixel is padded to
    // a row of 4.
    EXPECT_EQ(block.Size(), 1064u + 4u);
    DibGetBits(block.Data())[0] = 7;
    DibBlock wide = DibExpand8To24(block);
    ASSERT_TRUE(wide);
    const uint8_t* px = DibGetBits(wide.Data());
    EXPECT_EQ(px[0], 30);  // blue
    EXPECT_EQ(px[1], 20);
    EXPECT_EQ(px[2], 10);  // red
}

TEST(DibBlock, RefusesSizesOverTheCap)
{
    EXPECT_FALSE(DibBlock::Allocate(DibBlock::kMaxBytes + 1));
    EXPECT_FALSE(DibBlock::Allocate(0));
    // A row of 65535 x 3 bytes pads to 196608, and that many rows need about 12.9 billion bytes;
    // the size function answers 0 for it.
    EXPECT_EQ(DibCreatedSize(65535, 65535, 24, 0), 0u);
}

TEST(DibExpand8To24, RefusesWhatItCannotExpandWhole)
{
    PaletteEntries entries{};
    // The 8-bit form accepts this width, but its low 16 bits are 0, so a 24-bit copy would lose
    // the picture.
    DibBlock wide = DibNew8FromEntries(65536, 1, entries);
    ASSERT_TRUE(wide);
    EXPECT_FALSE(DibExpand8To24(wide)) << "would be cropped to 16 bits";
    EXPECT_FALSE(DibExpand8To24(DibNew24(2, 2)));
    DibBlock shortRows = DibNew8FromEntries(4, 4, entries);
    // Byte 8 is the height. Claiming five rows in a block made for four would send the reader past
    // its end.
    WriteLE32(shortRows.Data() + 8, 5);
    EXPECT_FALSE(DibExpand8To24(shortRows));
}

TEST(DibBlock, LargeBlocksArriveZeroedAndMoveTheirOwnership)
{
    // The odd 3 bytes make the last byte fall off any round boundary, so a fill or copy done in
    // larger units must still reach it.
    const size_t size = (size_t{8} << 20) + 3;
    DibBlock block = DibBlock::Allocate(size);
    ASSERT_TRUE(block);
    EXPECT_EQ(block.Data()[0], 0);
    EXPECT_EQ(block.Data()[size / 2], 0);
    EXPECT_EQ(block.Data()[size - 1], 0);
    block.Data()[size - 1] = 7;
    DibBlock moved = std::move(block);
    EXPECT_FALSE(block);
    EXPECT_EQ(moved.Data()[size - 1], 7);
    const DibBlock copy = DibDuplicate(moved);
    EXPECT_EQ(copy.Size(), size);
    EXPECT_EQ(copy.Data()[size - 1], 7);
}
