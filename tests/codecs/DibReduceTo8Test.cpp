#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "codecs/DibReduceTo8.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// A 24-bit picture whose pixel (x, dib row y) is colour(x, y).
DibBlock MakeTrueColour(uint32_t width, uint32_t height, const std::function<Rgb(uint32_t, uint32_t)>& colour)
{
    DibBlock block = DibNew24(width, height);
    const size_t stride = DibRowStride(3 * size_t{width});
    uint8_t* bits = DibGetBits(block.Data());
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            uint8_t* p = bits + stride * y + 3 * x;
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
        }
    return block;
}

Rgb Entry(const DibBlock& block, int index)
{
    const uint8_t* e = block.Data() + kInfoHeaderSize + 4 * index;
    return {e[2], e[1], e[0]};
}

uint8_t Index(const DibBlock& block, uint32_t x, uint32_t y)
{
    const uint32_t width = static_cast<uint32_t>(DibGetWidth(block.Data()));
    return DibGetBits(block.Data())[DibRowStride(width) * y + x];
}

void ExpectEntry(const DibBlock& block, int index, Rgb want)
{
    const Rgb have = Entry(block, index);
    EXPECT_TRUE(have.r == want.r && have.g == want.g && have.b == want.b)
        << "entry " << index << ": have (" << int{have.r} << ", " << int{have.g} << ", " << int{have.b} << "), want ("
        << int{want.r} << ", " << int{want.g} << ", " << int{want.b} << ")";
}

void ExpectFixedEntries(const DibBlock& block)
{
    const Rgb fixed[20] = {{107, 189, 140}, {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                           {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {255, 0, 0},
                           {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},
                           {166, 202, 240}, {165, 214, 181}, {123, 189, 148}, {0, 0, 0},       {255, 255, 255}};
    for (int i = 0; i < 20; ++i)
        ExpectEntry(block, 236 + i, fixed[i]);
}

}  // namespace

TEST(DibReduceTo8, OneWhiteColourBecomesEntryZeroAndKeepsItsColour)
{
    const DibBlock canvas = MakeTrueColour(283, 411, [](uint32_t, uint32_t) { return Rgb{255, 255, 255}; });
    const DibBlock reduced = DibReduceTo8(canvas);
    ASSERT_TRUE(reduced);
    const uint8_t* dib = reduced.Data();
    EXPECT_EQ(DibGetBitCount(dib), 8);
    EXPECT_EQ(DibGetColorCount(dib), 256u);
    EXPECT_EQ(reduced.Size(), kPaletteDibPrefix + DibRowStride(283) * 411);
    ExpectEntry(reduced, 0, {255, 255, 255});
    for (int i = 1; i < 236; ++i)
        ExpectEntry(reduced, i, {0, 0, 0});
    ExpectFixedEntries(reduced);
    for (uint32_t y = 0; y < 411; ++y)
        for (uint32_t x = 0; x < 283; ++x)
            ASSERT_EQ(Index(reduced, x, y), 0) << x << "," << y;
}

TEST(DibReduceTo8, FewBucketsEachGetAnEntryInBucketOrder)
{
    // Three colours in distinct buckets; bucket order is blue-major, then green, then red.
    const Rgb colours[3] = {{200, 0, 0}, {0, 40, 0}, {0, 0, 90}};
    const DibBlock picture = MakeTrueColour(3, 2, [&](uint32_t x, uint32_t) { return colours[x]; });
    const DibBlock reduced = DibReduceTo8(picture);
    ASSERT_TRUE(reduced);
    ExpectEntry(reduced, 0, {200, 0, 0});  // bucket 12
    ExpectEntry(reduced, 1, {0, 40, 0});  // bucket 32
    ExpectEntry(reduced, 2, {0, 0, 90});  // bucket 1280
    ExpectEntry(reduced, 3, {0, 0, 0});
    ExpectFixedEntries(reduced);
    for (uint32_t y = 0; y < 2; ++y) {
        EXPECT_EQ(Index(reduced, 0, y), 0);
        EXPECT_EQ(Index(reduced, 1, y), 1);
        EXPECT_EQ(Index(reduced, 2, y), 2);
    }
}

TEST(DibReduceTo8, OnlyTheFirst236PopularBucketsGetEntriesTheRestTheNearest)
{
    // 300 buckets of equal count (all above the threshold): buckets 0..299 by red/green level.
    // Bucket k has red level k % 16 and green level k / 16; each holds 2 pixels.
    // Column 236 is the exception below.
    const uint32_t buckets = 300;
    const DibBlock picture = MakeTrueColour(buckets, 2, [](uint32_t x, uint32_t) {
        if (x == 236)
            return Rgb{192, 239, 0};
        return Rgb{static_cast<uint8_t>(16 * (x % 16) + 5), static_cast<uint8_t>(16 * (x / 16) + 5), 0};
    });
    const DibBlock reduced = DibReduceTo8(picture);
    ASSERT_TRUE(reduced);
    for (uint32_t k = 0; k < 236; ++k) {
        ExpectEntry(reduced, static_cast<int>(k),
                    {static_cast<uint8_t>(16 * (k % 16) + 5), static_cast<uint8_t>(16 * (k / 16) + 5), 0});
        EXPECT_EQ(Index(reduced, k, 0), k);
    }
    // Bucket 240 has the mean (5, 245, 5): entry 224 = (5, 229, 5) is 256 away, fixed green
    // (0, 255, 0) at 246 only 150.
    EXPECT_EQ(Index(reduced, 240, 0), 246);
    // Bucket 255 has the mean (245, 245, 5): fixed yellow (255, 255, 0) at 247 is nearest.
    EXPECT_EQ(Index(reduced, 255, 1), 247);
    // Bucket 236's corner (192, 224, 0) lies as near entry 220 = (197, 213, 5) as entry 235 =
    // (181, 229, 5); its mean (192, 239, 0) is much nearer 235, and the mean decides.
    EXPECT_EQ(Index(reduced, 236, 0), 235);
}

TEST(DibReduceTo8, LeftoverEntriesGoToTheBusiestBucketsLowestIndexFirst)
{
    // 256 pixels: threshold 1. Bucket 0 holds 3 pixels (above), buckets 1 and 2 one each (not
    // above); the rest of the picture is pure red bucket 15 with 251 pixels (above).
    const DibBlock picture = MakeTrueColour(256, 1, [](uint32_t x, uint32_t) {
        if (x < 3)
            return Rgb{0, 0, 0};
        if (x == 3)
            return Rgb{0, 0, 32};  // bucket 512
        if (x == 4)
            return Rgb{16, 0, 0};  // bucket 1
        return Rgb{255, 0, 0};  // bucket 15
    });
    const DibBlock reduced = DibReduceTo8(picture);
    ASSERT_TRUE(reduced);
    ExpectEntry(reduced, 0, {0, 0, 0});
    ExpectEntry(reduced, 1, {255, 0, 0});
    ExpectEntry(reduced, 2, {16, 0, 0});  // equal counts: the lower bucket first
    ExpectEntry(reduced, 3, {0, 0, 32});
    EXPECT_EQ(Index(reduced, 3, 0), 3);
    EXPECT_EQ(Index(reduced, 4, 0), 2);
    EXPECT_EQ(Index(reduced, 10, 0), 1);
}

TEST(DibReduceTo8, WithFewBucketsEveryPixelGetsItsBucketsMeanAtAnyWidth)
{
    // With no more than 236 buckets in use each has its own entry, so every pixel must show the
    // mean colour of its bucket's pixels. The widths cross where rows are split into runs and where the last
    // pixels of a row are taken one by one; the low bits of each channel vary within the bucket.
    std::mt19937 random(7);
    const auto byte = [&] { return static_cast<uint8_t>(random()); };
    std::vector<Rgb> pool;
    for (int i = 0; i < 200; ++i)
        pool.push_back({byte(), byte(), byte()});
    const auto levelOf = [](uint8_t v) { return static_cast<uint8_t>(v & 0xF0); };
    for (uint32_t width :
         {1u, 2u, 3u, 5u, 8u, 15u, 16u, 17u, 18u, 19u, 33u, 34u, 35u, 50u, 1023u, 1024u, 1025u, 1026u, 1041u, 2100u}) {
        std::vector<Rgb> pixels;
        const DibBlock picture = MakeTrueColour(width, 3, [&](uint32_t, uint32_t) {
            const Rgb base = pool[random() % pool.size()];
            const uint32_t low = random();
            pixels.push_back({static_cast<uint8_t>(levelOf(base.r) | (low & 15)),
                              static_cast<uint8_t>(levelOf(base.g) | (low >> 4 & 15)),
                              static_cast<uint8_t>(levelOf(base.b) | (low >> 8 & 15))});
            return pixels.back();
        });
        const DibBlock reduced = DibReduceTo8(picture);
        ASSERT_TRUE(reduced) << width;
        std::map<uint32_t, std::array<uint64_t, 4>> totals;  // by bucket: red, green, blue sums and count
        const auto bucketOf = [](Rgb c) {
            return uint32_t{c.b} >> 4 << 8 | uint32_t{c.g} >> 4 << 4 | uint32_t{c.r} >> 4;
        };
        for (const Rgb& c : pixels) {
            auto& t = totals[bucketOf(c)];
            t[0] += c.r;
            t[1] += c.g;
            t[2] += c.b;
            ++t[3];
        }
        const auto mean = [](uint64_t sum, uint64_t n) { return static_cast<uint8_t>((sum + n / 2) / n); };
        for (uint32_t y = 0; y < 3; ++y)
            for (uint32_t x = 0; x < width; ++x) {
                const auto& t = totals[bucketOf(pixels[y * width + x])];
                const Rgb have = Entry(reduced, Index(reduced, x, y));
                ASSERT_TRUE(have.r == mean(t[0], t[3]) && have.g == mean(t[1], t[3]) && have.b == mean(t[2], t[3]))
                    << "width " << width << " at " << x << "," << y;
            }
    }
}

TEST(DibReduceTo8, RefusesBlocksNotInTrueColour)
{
    EXPECT_FALSE(DibReduceTo8(DibBlock{}));
    EXPECT_FALSE(DibReduceTo8(DibNew8FromEntries(2, 2, PaletteEntries{})));
    DibBlock shortRows = DibNew24(4, 4);
    DibBlock truncated = DibBlock::Allocate(shortRows.Size() - 1);
    std::copy(shortRows.Data(), shortRows.Data() + truncated.Size(), truncated.Data());
    EXPECT_FALSE(DibReduceTo8(truncated));
}
