/*
 * Builds small bitmaps in memory, derives 8-bit transparency masks from them and compares the
 * masks byte by byte. In a mask, 0 hides a pixel and 255 shows it. Pictures are written with the
 * top row first, while the helpers store the rows bottom-up, so expected rows read as they would
 * on screen. The masks come from three sources: nearness to white, a palette index, or a region.
 * The shortcut that predicts whether the white rule hides anything is held to the same answers as
 * the mask itself.
 */
#include <gtest/gtest.h>

#include "DibTestBlocks.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibMask.h"
#include "imaging/DibWiden.h"

using dibtest::Palette8;
using dibtest::Pixels8;
using dibtest::Rgb;
using dibtest::True24;
using Rows = std::vector<std::vector<uint8_t>>;

namespace {
// Checks just the two table entries that mask pixels use. The entries between differ by source: a
// palette picture passes its own colours on, a true-colour picture leaves entry 1 black, so
// callers check those themselves.
void ExpectMaskTable(const DibBlock& mask)
{
    EXPECT_EQ(dibtest::Entry(mask, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(dibtest::Entry(mask, 255), (Rgb{255, 255, 255}));
}
}  // namespace

TEST(DibMaskFromWhite, PaletteMakesOnlyTheNearestEntryTransparent)
{
    struct Case {
        const char* name;
        std::vector<Rgb> table;
        Rows pixels;
        Rows want;
    };
    // Pixels hold the indexes 0, 1, 2, so each output byte shows the fate of one table entry. In
    // the first case entry 1 (250, 250, 250) is nearest to white, giving 255, 0, 255. In the
    // second, entries 0 and 2 tie and the lower index wins.
    const Case cases[] = {
        {"no pure white: the nearest entry", {{0, 0, 0}, {250, 250, 250}, {9, 9, 9}}, {{0, 1, 2}}, {{255, 0, 255}}},
        {"white twice: only the first", {{255, 255, 255}, {7, 7, 7}, {255, 255, 255}}, {{0, 1, 2}}, {{0, 255, 255}}},
    };
    for (const auto& c : cases) {
        const DibBlock picture = Palette8(c.table, c.pixels);
        const DibBlock mask = DibMaskFromWhite(picture);
        ASSERT_TRUE(mask) << c.name;
        EXPECT_EQ(Pixels8(mask), c.want) << c.name;
        EXPECT_EQ(mask.Size(), picture.Size()) << c.name;
        ExpectMaskTable(mask);
        // The other entries keep the picture's colours.
        EXPECT_EQ(dibtest::Entry(mask, 1), c.table[1]) << c.name;
    }
}

TEST(DibMaskFromWhite, WidenedTableWithoutWhiteStaysOpaque)
{
    // After widening, entry 255 is white and no pixel uses it.
    DibBlock source = DibBlock::Allocate(40 + 8 + 4);
    DibWriteStandardHeader(source.Data(), 2, 1, 1);
    // Offset 32 of the information header holds the number of colours used. It is set to 2 to
    // match the 8 table bytes allocated above; the last 4 bytes are the single padded pixel row.
    WriteLE32(source.Data() + 32, 2);
    source.Data()[40 + 4 + 2] = 200;  // entry 1 red
    // The leftmost pixel is the highest bit, so the two pixels have the indexes 0 and 1.
    source.Data()[48] = 0b01000000;
    const DibBlock wide = DibUnpack1To8(source, 2);
    const DibBlock mask = DibMaskFromWhite(wide);
    ASSERT_TRUE(mask);
    EXPECT_EQ(Pixels8(mask), (Rows{{255, 255}}));
}

TEST(DibMaskFromWhite, TrueColourMakesExactlyPureWhiteTransparent)
{
    // Near misses lower one channel to 254 in turn, blue and red in one row each and green in the
    // other, so a rule that tests fewer than three channels fails here.
    const DibBlock picture =
        True24({{{255, 255, 255}, {255, 255, 254}, {0, 0, 0}}, {{254, 255, 255}, {255, 255, 255}, {255, 254, 255}}});
    const DibBlock mask = DibMaskFromWhite(picture);
    ASSERT_TRUE(mask);
    EXPECT_EQ(Pixels8(mask), (Rows{{0, 255, 255}, {255, 0, 255}}));
    // 1064 is the 40-byte header plus 256 table entries of 4 bytes. Each row of three pixels is
    // padded to 4 bytes.
    EXPECT_EQ(mask.Size(), 1064u + 4u * 2u);
    ExpectMaskTable(mask);
    EXPECT_EQ(dibtest::Entry(mask, 1), (Rgb{0, 0, 0}));
    // Zero colours used means a full table of 256 entries at 8 bits per pixel.
    EXPECT_EQ(ReadLE32(mask.Data() + 32), 0u);
}

TEST(DibMaskFromIndex, FlagSelectsTheTransparentIndex)
{
    const DibBlock picture = Palette8({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {{0, 1, 2, 1, 0}});
    // Padding after the five pixels stays as it was.
    const size_t padding = 1064 + 5;
    DibBlock withPadding = DibDuplicate(picture);
    // Five pixels pad to a stride of 8, so this is the first of three padding bytes. The marker
    // proves that the loop over a row stops at its width.
    withPadding.Data()[padding] = 0x5A;

    struct Case {
        int flag;
        int index;
        Rows want;
    };
    // Flag 1 with index 1 clears the second and fourth pixels. Flags 0 and 2 select nothing, and
    // neither 77 nor 300 matches a pixel, so those masks are fully opaque.
    const Case cases[] = {
        {1, 1, {{255, 0, 255, 0, 255}}},       {0, 1, {{255, 255, 255, 255, 255}}},
        {2, 1, {{255, 255, 255, 255, 255}}},   {1, 77, {{255, 255, 255, 255, 255}}},
        {1, 300, {{255, 255, 255, 255, 255}}},
    };
    for (const auto& c : cases) {
        const DibBlock mask = DibMaskFromIndex(withPadding, c.flag, c.index);
        ASSERT_TRUE(mask);
        EXPECT_EQ(Pixels8(mask), c.want) << "flag " << c.flag << " index " << c.index;
        EXPECT_EQ(mask.Data()[padding], 0x5A);
        ExpectMaskTable(mask);
    }
    // A true-colour picture has no indexes to match: with flag 1 the white pixel becomes
    // transparent, as under the white rule.
    const DibBlock white = DibMaskFromIndex(True24({{{255, 255, 255}, {1, 2, 3}}}), 1, 0);
    EXPECT_EQ(Pixels8(white), (Rows{{0, 255}}));
}

TEST(DibMaskFromRegion, TopLineOfThePictureIsRegionLineOne)
{
    // Lines 1 and 2 from the top, columns 1 and 2.
    CRgn region;
    const POINT square[] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    ASSERT_EQ(region.CreatePolygonRgn(square, 4, PolyFillMode::Winding), 1);
    const Rows want = {{0, 255, 255, 0}, {0, 255, 255, 0}, {0, 0, 0, 0}};

    const DibBlock palette = Palette8({{9, 9, 9}}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    const DibBlock fromPalette = DibMaskFromRegion(palette, region);
    ASSERT_TRUE(fromPalette);
    EXPECT_EQ(Pixels8(fromPalette), want);
    ExpectMaskTable(fromPalette);

    const Rgb black{0, 0, 0};
    const DibBlock fromTrue = DibMaskFromRegion(True24(std::vector(3, std::vector(4, black))), region);
    ASSERT_TRUE(fromTrue);
    EXPECT_EQ(Pixels8(fromTrue), want);
}

TEST(DibMasks, RefuseBlocksOutsideBothForms)
{
    DibBlock fourBit = DibNew24(4, 4);
    // Offset 14 is the bit count, so the header now claims a depth that is neither 8 nor 24.
    WriteLE16(fourBit.Data() + 14, 4);
    DibBlock shortTable = Palette8({{0, 0, 0}}, {{0}});
    // Claims 16 table entries, where the 8-bit form needs 256.
    WriteLE32(shortTable.Data() + 32, 16);
    // Two rows of stride 4 claimed, three bytes present.
    const DibBlock whole = Palette8({{0, 0, 0}}, {{0, 0}, {0, 0}});
    DibBlock truncated = DibBlock::Allocate(1064 + 3);
    std::copy(whole.Data(), whole.Data() + 1064, truncated.Data());
    const DibBlock* blocks[] = {&fourBit, &shortTable, &truncated};
    CRgn region;
    for (const DibBlock* block : blocks) {
        EXPECT_FALSE(DibMaskFromWhite(*block));
        EXPECT_FALSE(DibMaskFromIndex(*block, 1, 0));
        EXPECT_FALSE(DibMaskFromRegion(*block, region));
        EXPECT_FALSE(DibWhiteRuleShowsAll(*block)) << "an unreadable block takes the path that refuses it";
        EXPECT_FALSE(DibMaskShowsAll(*block));
    }
    EXPECT_FALSE(DibMaskFromWhite(DibBlock()));
}

// A picture the white rule hides nothing of needs no mask: the check must agree with the mask the
// rule would make, pixel for pixel, in both forms (the last pixel of a row and the row padding
// included).
TEST(DibWhiteRuleShowsAll, AgreesWithTheMaskTheRuleMakes)
{
    // The second case puts 255s side by side across a pixel boundary: stored as blue, green, red,
    // the second pixel ends in 255, 255 and the third starts with 255. A scan for three such bytes
    // must respect pixel boundaries.
    const struct {
        const char* name;
        DibBlock picture;
        bool showsAll;
    } cases[] = {
        {"true colour, no pure white", True24({{{255, 255, 254}, {0, 0, 0}, {254, 255, 255}}}), true},
        {"true colour, bytes of 255 across neighbouring pixels",
         True24({{{7, 255, 255}, {255, 255, 0}, {255, 1, 255}, {255, 255, 2}}}), true},
        {"true colour, white after a pixel with 255s", True24({{{255, 255, 3}, {255, 255, 255}}}), false},
        {"true colour, white last in the top row",
         True24({{{1, 2, 3}, {255, 254, 255}, {255, 255, 255}}, {{9, 9, 9}, {8, 8, 8}, {7, 7, 7}}}), false},
        {"palette, nearest-white entry unused", Palette8({{0, 0, 0}, {250, 250, 250}, {9, 9, 9}}, {{0, 2, 2}}), true},
        {"palette, nearest-white entry used once", Palette8({{0, 0, 0}, {250, 250, 250}, {9, 9, 9}}, {{0, 2, 1}}),
         false},
        {"palette, white entry in the bottom row only", Palette8({{255, 255, 255}, {7, 7, 7}}, {{1, 1}, {0, 1}}),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DibWhiteRuleShowsAll(c.picture), c.showsAll) << c.name;
        const DibBlock mask = DibMaskFromWhite(c.picture);
        ASSERT_TRUE(mask) << c.name;
        EXPECT_EQ(DibMaskShowsAll(mask), c.showsAll) << c.name;
    }
}

TEST(DibAllShownMask, ShowsEveryPixelWithTheMaskTable)
{
    // A width of 5 leaves three padding bytes per row, which must not decide whether the mask
    // counts as fully shown.
    const DibBlock mask = DibAllShownMask(5, 3);
    ASSERT_TRUE(mask);
    EXPECT_EQ(Pixels8(mask), (Rows(3, std::vector<uint8_t>(5, 255))));
    ExpectMaskTable(mask);
    EXPECT_TRUE(DibMaskShowsAll(mask));
    EXPECT_FALSE(DibMaskShowsAll(DibMaskFromWhite(True24({{{255, 255, 255}, {0, 0, 0}}}))));
}
