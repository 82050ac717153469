/*
 * Checks the colour operations on DIB blocks in both of their forms: true-colour pixels, which are
 * changed in place in the result, and palette pictures, where the table changes and the indices
 * stay. Expected colours are exact, because rounding, clamping and order of summation are part of
 * the behaviour. The remaining tests cover repeated use, bytes that must survive, blocks that come
 * back unchanged and null input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PictureOpsFixture.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibColorOps.h"

namespace {
using ColourOp = std::function<DibBlock(const DibBlock&)>;

struct ColourCase {
    std::string name;
    ColourOp op;
    Rgb before;
    Rgb after;
};

// One true-colour pixel and one table entry, both given `before`, must both become `after`.
void ExpectBothForms(const ColourCase& c)
{
    const DibBlock picture = MakeSolid(1, 1, c.before);
    const DibBlock result = c.op(picture);
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(ColourAt(result, 0, 0), c.after) << c.name << " on a true-colour pixel " << c.before;

    // Entry 0 is a filler and the single pixel uses entry 1, so the check reads a table entry that
    // is in use and not the first.
    const DibBlock palette = MakePalette(1, 1, {{}, c.before}, [](int, int) { return uint8_t{1}; });
    const DibBlock mapped = c.op(palette);
    ASSERT_TRUE(mapped) << c.name;
    EXPECT_EQ(TableEntry(mapped, 1), c.after) << c.name << " on a table entry " << c.before;
}

ColourOp Brightness(int p)
{
    // The parameter is captured by value, because the returned function runs after this call has
    // ended.
    return [=](const DibBlock& b) { return DibBrightness(b, p); };
}
ColourOp Contrast(int p)
{
    return [=](const DibBlock& b) { return DibContrast(b, p); };
}
ColourOp Colorize(int h)
{
    return [=](const DibBlock& b) { return DibColorize(b, h); };
}

const Rgb kWhite{255, 255, 255};
}  // namespace

TEST(DibColorOps, GivesTheExactValuesOnBothForms)
{
    // Results are truncated and clamped to 0-255. Brightness is a percentage: 201 at 50 gives 100,
    // and 128 at 200 would be 256 and stops at 255. Contrast scales the distance from 128: at 200,
    // 127 becomes 126 and 10 would be -108, so 0. Sepia takes the largest channel times 0.9, 0.7
    // and 0.55: 100 gives 90, 70, 55. Colorize spreads the hue circle over 0-255, so 85 is a third
    // of the way round, pure green.
    const ColourCase cases[] = {
        {"grey of red", DibGrayscale, {255, 0, 0}, {76, 76, 76}},
        {"grey of green", DibGrayscale, {0, 255, 0}, {150, 150, 150}},
        {"grey of blue", DibGrayscale, {0, 0, 255}, {28, 28, 28}},
        {"grey of white", DibGrayscale, kWhite, kWhite},
        {"brightness 0", Brightness(0), {200, 10, 128}, {0, 0, 0}},
        {"brightness 200", Brightness(200), {128, 127, 10}, {255, 254, 20}},
        {"brightness 50", Brightness(50), {201, 3, 100}, {100, 1, 50}},
        {"contrast 100", Contrast(100), {0, 127, 255}, {0, 127, 255}},
        {"contrast 0", Contrast(0), {0, 127, 255}, {128, 128, 128}},
        {"contrast 200 near the middle", Contrast(200), {127, 129, 128}, {126, 130, 128}},
        {"contrast 200 saturates", Contrast(200), {64, 192, 10}, {0, 255, 0}},
        {"invert", DibInvert, {0, 100, 255}, {255, 155, 0}},
        {"sepia of white", DibSepia, kWhite, {229, 178, 140}},
        {"gold of white", DibGold, kWhite, {243, 208, 98}},
        {"copper of white", DibCopper, kWhite, {248, 153, 140}},
        {"sepia takes the largest channel", DibSepia, {10, 100, 50}, {90, 70, 55}},
        {"rgb shift", DibShiftRGB, {1, 2, 3}, {3, 1, 2}},
        {"colorize 0", Colorize(0), kWhite, {255, 0, 0}},
        {"colorize 42", Colorize(42), kWhite, {255, 249, 0}},
        {"colorize 85", Colorize(85), kWhite, {0, 255, 0}},
        {"colorize 170", Colorize(170), kWhite, {0, 0, 255}},
        {"colorize 255", Colorize(255), kWhite, {255, 0, 0}},
        // Where single and double precision of the factors part ways.
        {"colorize 10, single-precision green", Colorize(10), {15, 15, 15}, {15, 1, 0}},
        {"colorize 93, double-precision blue", Colorize(93), {77, 77, 77}, {0, 77, 8}},
        {"colorize 130, double-precision divisor", Colorize(130), {9, 9, 9}, {0, 8, 9}},
        {"colorize 200", Colorize(200), {100, 100, 100}, {54, 0, 100}},
        {"colorize 230", Colorize(230), {180, 180, 180}, {180, 0, 74}},
        {"colorize 60", Colorize(60), {128, 128, 128}, {53, 128, 0}},
    };
    for (const auto& c : cases)
        ExpectBothForms(c);
}

TEST(DibColorOps, SumsBrightnessInTheOrderOfEachForm)
{
    // (1, 21, 21): the two summation orders truncate to different integers.
    struct Case {
        std::string name;
        ColourOp op;
        // The result expected when the colour is a true-colour pixel.
        Rgb pixel;
        // The result expected when the same colour is a table entry.
        Rgb entry;
    };
    // The exact sum lies at 15, so the rounding error decides between 14 and 15. The forms swap
    // places between the two operations, so one shared summation order would break a case.
    const Case cases[] = {
        {"grey", DibGrayscale, {14, 14, 14}, {15, 15, 15}},
        {"colorize 0", Colorize(0), {15, 0, 0}, {14, 0, 0}},
    };
    const Rgb colour{1, 21, 21};
    for (const auto& c : cases) {
        EXPECT_EQ(ColourAt(c.op(MakeSolid(1, 1, colour)), 0, 0), c.pixel) << c.name;
        const DibBlock palette = MakePalette(1, 1, {colour}, [](int, int) { return uint8_t{0}; });
        EXPECT_EQ(TableEntry(c.op(palette), 0), c.entry) << c.name;
    }
}

TEST(DibColorOps, RepeatedOperationsRestoreOrAccumulate)
{
    // Five pixels take 15 bytes, so each row also has a padding byte, which the whole-block
    // comparisons below include.
    const DibBlock picture = MakeTrueColour(5, 3, [](int x, int r) { return Rgb{x * 50, r * 100, 255 - x * 7}; });
    const DibBlock inverted = DibInvert(DibInvert(picture));
    EXPECT_EQ(0, std::memcmp(inverted.Data(), picture.Data(), picture.Size()));
    // One shift turns (1, 2, 3) into (3, 1, 2), so three of them bring every channel home.
    const DibBlock shifted = DibShiftRGB(DibShiftRGB(DibShiftRGB(picture)));
    EXPECT_EQ(0, std::memcmp(shifted.Data(), picture.Data(), picture.Size()));
    // Each call works on the previous result: 200 becomes 100 and then 50. The values halve twice
    // without a remainder, so truncation plays no part.
    const DibBlock quarter = DibBrightness(DibBrightness(MakeSolid(1, 1, {200, 100, 40}), 50), 50);
    EXPECT_EQ(ColourAt(quarter, 0, 0), (Rgb{50, 25, 10}));
}

TEST(DibColorOps, KeepsPaddingIndicesAndArgument)
{
    // Width 1: one pixel and one padding byte per row; the padding must survive.
    DibBlock picture = MakeSolid(1, 2, {10, 20, 30});
    // Byte 3 of the row follows the three colour bytes. It is marked before the duplicate is
    // taken, so the comparison with the argument covers it too.
    FixturePixel(picture, 0, 0)[3] = 0xAB;
    const DibBlock before = DibDuplicate(picture);
    const DibBlock result = DibInvert(picture);
    EXPECT_EQ(FixturePixel(result, 0, 0)[3], 0xAB);
    // The second row is right only if the operation steps by the padded row length, four bytes
    // here and not three.
    EXPECT_EQ(ColourAt(result, 0, 1), (Rgb{245, 235, 225}));
    EXPECT_EQ(0, std::memcmp(before.Data(), picture.Data(), picture.Size())) << "the argument changed";

    const DibBlock palette =
        MakePalette(3, 1, {{0, 0, 0}, {9, 9, 9}, {50, 60, 70}}, [](int x, int) { return static_cast<uint8_t>(x); });
    const DibBlock grey = DibGrayscale(palette);
    // Greying changes the table, so the pixels must still hold their old indices 0, 1 and 2.
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(*FixturePixel(grey, x, 0), x) << "index of pixel " << x;
    EXPECT_EQ(grey.Data()[40 + 4 * 2 + 3], 0) << "reserved byte of the entry";
}

TEST(DibColorOps, LeavesOtherBlocksUnchangedAndRefusesNull)
{
    // An 8-bit block with a 16-entry table and a truncated true-colour block are not ours to change.
    DibBlock short8 = MakePalette(2, 2, {{1, 2, 3}}, [](int, int) { return uint8_t{0}; });
    // Sets the header's count of used colours to 16, which makes the table shorter than the full
    // 256 entries.
    WriteLE32(short8.Data() + 32, 16);
    DibBlock truncated = DibBlock::Allocate(40 + 4);
    // The header claims 100 rows of 300 bytes, while the block has four bytes after it.
    DibWriteStandardHeader(truncated.Data(), 100, 100, 24);
    for (const DibBlock* block : {&short8, &truncated}) {
        const DibBlock result = DibSepia(*block);
        // An unsupported block still yields a block, equal to the input byte for byte, so a caller
        // can tell it from the null result of a null argument.
        ASSERT_TRUE(result);
        ASSERT_EQ(result.Size(), block->Size());
        EXPECT_EQ(0, std::memcmp(result.Data(), block->Data(), block->Size()));
    }
    EXPECT_FALSE(DibGrayscale(DibBlock{}));
    EXPECT_FALSE(DibColorize(DibBlock{}, 3));
}
