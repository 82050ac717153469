// The decoder against giflib on random valid code streams, which no greedy writer would produce:
// codes that name literals and any entry already in the table, the code one past the table,
// clear codes anywhere, and long runs with the table kept full.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "codecs/GifDecode.h"
#include "codecs/GifTestSupport.h"
#include "imaging/DibQuery.h"

namespace {

constexpr int kTableSize = 4096;

// Codes at the widths a standard reader expects: the width follows the table's size, which grows
// by one with every code but the first after a clear.
std::vector<uint8_t> PackCodes(const std::vector<int>& codes, int clear)
{
    std::vector<uint8_t> out;
    uint64_t bits = 0;
    int count = 0;
    int counter = clear;
    for (int code : codes) {
        if (counter < kTableSize - 1)
            ++counter;
        bits |= uint64_t(code) << count;
        count += std::bit_width(static_cast<unsigned>(counter));
        for (; count >= 8; count -= 8, bits >>= 8)
            out.push_back(static_cast<uint8_t>(bits));
        if (code == clear)
            counter = clear;
    }
    if (count > 0)
        out.push_back(static_cast<uint8_t>(bits));
    return out;
}

struct StreamShape {
    int clearPercent;  // 0: the table fills and stays full
    int nextPercent;  // the code one past the table
    int entryPercent;  // any entry already in the table; the rest are literals
};

// A valid stream that yields at least pixelCount pixels, then the end code.
std::vector<int> RandomValidCodes(std::mt19937& random, int clear, size_t pixelCount, const StreamShape& shape)
{
    std::vector<int> codes{clear};
    std::vector<size_t> length(kTableSize, 1);
    int nextFree = clear + 2;
    int previous = -1;
    size_t pixels = 0;
    while (pixels < pixelCount) {
        const int roll = int(random() % 100);
        int code;
        if (previous >= 0 && roll < shape.clearPercent) {
            codes.push_back(clear);
            nextFree = clear + 2;
            previous = -1;
            continue;
        }
        // Once the table is full, readers disagree about its last entry (giflib keeps redefining
        // it), so a full table is used below it.
        const int usable = nextFree < kTableSize ? nextFree : kTableSize - 1;
        if (previous < 0 || usable == clear + 2 || roll >= shape.clearPercent + shape.nextPercent + shape.entryPercent)
            code = int(random() % unsigned(clear));
        else if (roll < shape.clearPercent + shape.nextPercent && nextFree < kTableSize)
            code = nextFree;
        else
            code = clear + 2 + int(random() % unsigned(usable - clear - 2));
        if (previous >= 0 && nextFree < kTableSize) {
            length[size_t(nextFree)] = length[size_t(previous)] + 1;
            ++nextFree;
        }
        pixels += length[size_t(code)];
        codes.push_back(code);
        previous = code;
    }
    codes.push_back(clear + 1);
    return codes;
}

std::vector<uint8_t> DecodedTopDown(const std::vector<uint8_t>& file, uint32_t width, uint32_t height)
{
    const GifDecodeResult result = GifDecode(file);
    std::vector<uint8_t> pixels;
    if (!result.picture)
        return pixels;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            pixels.push_back(IndexAt(result.picture, x, y));
    return pixels;
}

}  // namespace

TEST(GifDecodeAnyStream, EveryValidStreamDecodesAsGiflibDecodesIt)
{
    struct Case {
        uint16_t width, height;
        bool interlaced;
        StreamShape shape;
    };
    // Narrow rows put strings across row ends; wide ones keep them inside. The last two never
    // clear, so the table fills early and stays full for most of the picture.
    const Case cases[] = {
        {7, 50, false, {2, 10, 45}},  {61, 40, true, {1, 15, 40}},  {300, 20, false, {3, 5, 60}},
        {97, 90, false, {0, 10, 30}}, {4000, 3, false, {1, 1, 80}}, {320, 240, false, {0, 5, 20}},
    };
    std::mt19937 random(1234);
    std::vector<uint8_t> palette(3 * 256);
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<uint8_t>(i);
    for (int minimumCodeSize = 1; minimumCodeSize <= 8; ++minimumCodeSize) {
        const int clear = 1 << minimumCodeSize;
        for (const Case& c : cases)
            for (int round = 0; round < 4; ++round) {
                const std::vector<int> codes = RandomValidCodes(random, clear, size_t{c.width} * c.height, c.shape);
                GifBuilder gif(c.width, c.height, palette);
                gif.Image(0, 0, c.width, c.height, c.interlaced, static_cast<uint8_t>(minimumCodeSize),
                          PackCodes(codes, clear))
                    .Trailer();
                const std::vector<GiflibFrame> frames = DecodeWithGiflib(gif.Data());
                ASSERT_EQ(frames.size(), 1u) << "giflib refused code size " << minimumCodeSize;
                EXPECT_EQ(DecodedTopDown(gif.Data(), c.width, c.height), frames[0].indices)
                    << "code size " << minimumCodeSize << ", " << c.width << " x " << c.height << ", round " << round;
            }
    }
}
