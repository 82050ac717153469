#include "codecs/DibReduceTo8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "imaging/CPalette.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

constexpr size_t kBuckets = 4096;
constexpr uint32_t kPopularEntries = 236;

constexpr PaletteEntry kFixedEntries[256 - kPopularEntries] = {
    {107, 189, 140, 0}, {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {255, 0, 0, 0},
    {0, 255, 0, 0},     {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},
    {166, 202, 240, 0}, {165, 214, 181, 0}, {123, 189, 148, 0}, {0, 0, 0, 0},       {255, 255, 255, 0},
};

// Pixel bytes are blue, green, red; the bucket is (B div 16) * 256 + (G div 16) * 16 + R div 16.
inline uint32_t BucketOf(const uint8_t* bgr)
{
    return (uint32_t{bgr[0]} >> 4 << 8) | (uint32_t{bgr[1]} >> 4 << 4) | (uint32_t{bgr[2]} >> 4);
}

// The same from the pixel's three bytes in the low bits of a little-endian word.
inline uint32_t BucketOfWord(uint32_t word)
{
    return ((word & 0xF0) << 4) | ((word >> 8) & 0xF0) | ((word >> 20) & 0x0F);
}

inline uint32_t LoadWord(const uint8_t* p)
{
    uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

PaletteEntry Representative(size_t bucket)
{
    return {static_cast<uint8_t>(16 * (bucket % 16)), static_cast<uint8_t>(16 * (bucket / 16 % 16)),
            static_cast<uint8_t>(16 * (bucket / 256)), 0};
}

struct Source {
    const uint8_t* bits = nullptr;
    size_t stride = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

bool ReadSource(const DibBlock& block, Source& source)
{
    if (!block || block.Size() < kInfoHeaderSize || !DibHasInfoHeader(block.Data()))
        return false;
    const uint8_t* dib = block.Data();
    if (DibGetBitCount(dib) != 24 || DibGetWidth(dib) < 0 || DibGetHeight(dib) < 0)
        return false;
    source.width = static_cast<uint32_t>(DibGetWidth(dib));
    source.height = static_cast<uint32_t>(DibGetHeight(dib));
    source.stride = DibRowStride(3 * size_t{source.width});
    const size_t offset = DibGetBitsOffset(dib);
    if (offset > block.Size() || (source.height != 0 && source.stride > (block.Size() - offset) / source.height))
        return false;
    source.bits = dib + offset;
    return true;
}

// Four interleaved histograms keep runs of one colour from stalling on a single counter.
std::vector<uint32_t> CountBuckets(const Source& source)
{
    std::vector<uint32_t> lanes(4 * kBuckets);
    for (uint32_t y = 0; y < source.height; ++y) {
        const uint8_t* p = source.bits + source.stride * y;
        uint32_t x = 0;
        // Twelve bytes hold four pixels; read as three words they need no byte loads.
        for (; x + 4 <= source.width; x += 4, p += 12) {
            const uint32_t w0 = LoadWord(p);
            const uint32_t w1 = LoadWord(p + 4);
            const uint32_t w2 = LoadWord(p + 8);
            ++lanes[BucketOfWord(w0)];
            ++lanes[kBuckets + BucketOfWord(w0 >> 24 | w1 << 8)];
            ++lanes[2 * kBuckets + BucketOfWord(w1 >> 16 | w2 << 16)];
            ++lanes[3 * kBuckets + BucketOfWord(w2 >> 8)];
        }
        for (; x < source.width; ++x, p += 3)
            ++lanes[BucketOf(p)];
    }
    std::vector<uint32_t> counts(kBuckets);
    for (size_t k = 0; k < kBuckets; ++k)
        counts[k] = lanes[k] + lanes[kBuckets + k] + lanes[2 * kBuckets + k] + lanes[3 * kBuckets + k];
    return counts;
}

// Chooses the palette and each bucket's entry.
void BuildPalette(std::vector<uint32_t> counts, uint64_t pixelCount, PaletteEntries& entries,
                  std::array<uint8_t, kBuckets>& entryOf)
{
    const std::vector<uint32_t> hasPixels = counts;
    std::array<bool, kBuckets> done{};
    uint32_t assigned = 0;
    const uint64_t threshold = pixelCount / 256;

    for (size_t k = 0; k < kBuckets && assigned < kPopularEntries; ++k) {
        if (counts[k] > threshold) {
            entryOf[k] = static_cast<uint8_t>(assigned);
            entries[assigned++] = Representative(k);
            counts[k] = 0;
            done[k] = true;
        } else if (counts[k] == 0) {
            done[k] = true;
        }
    }
    while (assigned < kPopularEntries) {
        const auto busiest = std::max_element(counts.begin(), counts.end());
        if (*busiest == 0)
            break;
        const size_t k = static_cast<size_t>(busiest - counts.begin());
        entryOf[k] = static_cast<uint8_t>(assigned);
        entries[assigned++] = Representative(k);
        counts[k] = 0;
        done[k] = true;
    }
    std::copy(std::begin(kFixedEntries), std::end(kFixedEntries), entries.begin() + kPopularEntries);

    CPalette palette;
    palette.CreatePalette(entries.data(), static_cast<uint32_t>(entries.size()));
    for (size_t k = 0; k < kBuckets; ++k) {
        if (done[k] || hasPixels[k] == 0)
            continue;
        const PaletteEntry colour = Representative(k);
        entryOf[k] = static_cast<uint8_t>(palette.GetNearestPaletteIndex(RGB(colour.red, colour.green, colour.blue)));
    }
}

}  // namespace

DibBlock DibReduceTo8(const DibBlock& block)
{
    Source source;
    if (!ReadSource(block, source))
        return {};
    PaletteEntries entries{};
    std::array<uint8_t, kBuckets> entryOf{};
    BuildPalette(CountBuckets(source), uint64_t{source.width} * source.height, entries, entryOf);

    DibBlock result = DibNew8FromEntries(static_cast<int32_t>(source.width), static_cast<int32_t>(source.height), entries);
    if (!result)
        return result;
    const size_t outStride = DibRowStride(source.width);
    uint8_t* outBits = DibGetBits(result.Data());
    for (uint32_t y = 0; y < source.height; ++y) {
        const uint8_t* p = source.bits + source.stride * y;
        uint8_t* out = outBits + outStride * y;
        uint32_t x = 0;
        for (; x + 4 <= source.width; x += 4, p += 12) {
            const uint32_t w0 = LoadWord(p);
            const uint32_t w1 = LoadWord(p + 4);
            const uint32_t w2 = LoadWord(p + 8);
            const uint32_t four = uint32_t{entryOf[BucketOfWord(w0)]} | uint32_t{entryOf[BucketOfWord(w0 >> 24 | w1 << 8)]} << 8 |
                                  uint32_t{entryOf[BucketOfWord(w1 >> 16 | w2 << 16)]} << 16 |
                                  uint32_t{entryOf[BucketOfWord(w2 >> 8)]} << 24;
            std::memcpy(out + x, &four, sizeof four);
        }
        for (; x < source.width; ++x, p += 3)
            out[x] = entryOf[BucketOf(p)];
    }
    return result;
}
