#include "codecs/DibReduceTo8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "imaging/CPalette.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#define HAGIRO_REDUCE_X86 1
#else
#define HAGIRO_REDUCE_X86 0
#endif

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

// What the pixels of each bucket add up to: the count and the sum of each channel, so that a
// bucket's entry is the mean colour of its pixels (a one-colour picture keeps its colour exactly,
// where the bucket's lowest corner would darken every channel by up to 15 levels).
struct BucketTotals {
    std::vector<uint32_t> counts = std::vector<uint32_t>(kBuckets);
    std::vector<uint64_t> sums = std::vector<uint64_t>(3 * kBuckets);  // red, green, blue per bucket

    void AddColours(uint32_t bucket, const uint8_t* bgr)
    {
        uint64_t* sum = &sums[3 * size_t{bucket}];
        sum[0] += bgr[2];
        sum[1] += bgr[1];
        sum[2] += bgr[0];
    }

    // Each channel's mean rounded to nearest; the bucket must hold pixels.
    PaletteEntry Mean(size_t bucket) const
    {
        const uint64_t n = counts[bucket];
        const uint64_t* sum = &sums[3 * bucket];
        const auto channel = [n](uint64_t total) { return static_cast<uint8_t>((total + n / 2) / n); };
        return {channel(sum[0]), channel(sum[1]), channel(sum[2]), 0};
    }
};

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

// Vector code computes the buckets of a run of pixels into a small buffer, and scalar code then
// counts or maps them one by one: that beats working out each bucket with scalar shifts and masks.
// The vector versions take n a multiple of 16 and read up to 4 bytes past the last pixel.
using BucketsFn = void (*)(const uint8_t* p, uint32_t n, uint16_t* buckets);
constexpr uint32_t kRun = 1024;
constexpr uint32_t kVectorStep = 16;
constexpr size_t kVectorOverread = 4;

#if HAGIRO_REDUCE_X86
// Each 32-bit lane gets one pixel's red, blue, green, 0. Split into nibbles, its low half is then
// (B div 16) * 256 + R div 16 and its high half G div 16, which one multiply-add by (1, 16) joins.
constexpr int8_t kSpread[16] = {2, 0, 1, -1, 5, 3, 4, -1, 8, 6, 7, -1, 11, 9, 10, -1};

__attribute__((target("ssse3"))) inline __m128i Buckets4Ssse3(const uint8_t* p)
{
    const __m128i spread = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kSpread));
    const __m128i rbg = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), spread);
    const __m128i nibbles = _mm_and_si128(_mm_srli_epi16(rbg, 4), _mm_set1_epi8(0x0F));
    return _mm_madd_epi16(nibbles, _mm_set1_epi32(0x00100001));
}

__attribute__((target("ssse3"))) void BucketsSsse3(const uint8_t* p, uint32_t n, uint16_t* buckets)
{
    for (uint32_t i = 0; i < n; i += 8, p += 24) {
        const __m128i eight = _mm_packs_epi32(Buckets4Ssse3(p), Buckets4Ssse3(p + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buckets + i), eight);
    }
}

// Eight pixels: four in each 128-bit half.
__attribute__((target("avx2"))) inline __m256i Buckets8Avx2(const uint8_t* p)
{
    const __m256i spread = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kSpread)));
    const __m256i bgr =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12)), 1);
    const __m256i rbg = _mm256_shuffle_epi8(bgr, spread);
    const __m256i nibbles = _mm256_and_si256(_mm256_srli_epi16(rbg, 4), _mm256_set1_epi8(0x0F));
    return _mm256_madd_epi16(nibbles, _mm256_set1_epi32(0x00100001));
}

__attribute__((target("avx2"))) void BucketsAvx2(const uint8_t* p, uint32_t n, uint16_t* buckets)
{
    for (uint32_t i = 0; i < n; i += 16, p += 48) {
        // Packing works within halves; the permute puts the sixteen back in pixel order.
        const __m256i packed = _mm256_packs_epi32(Buckets8Avx2(p), Buckets8Avx2(p + 24));
        const __m256i sixteen = _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(buckets + i), sixteen);
    }
}
#endif

// Null where no vector version runs; the scalar loops are then faster without the buffer.
BucketsFn VectorBuckets()
{
#if HAGIRO_REDUCE_X86
    __builtin_cpu_init();  // in case we run before the constructors that would set it up
    if (__builtin_cpu_supports("avx2"))
        return BucketsAvx2;
    if (__builtin_cpu_supports("ssse3"))
        return BucketsSsse3;
#endif
    return nullptr;
}

// Buckets of n pixels at p, of a row with left pixels from p on.
void RunBuckets(BucketsFn vector, const uint8_t* p, uint32_t n, uint32_t left, uint16_t* buckets)
{
    uint32_t i = 0;
    const size_t bytes = 3 * size_t{left};
    if (bytes >= kVectorOverread) {
        // Only as far as the row's own pixels cover the over-read: past the last row may be the
        // end of the block.
        i = static_cast<uint32_t>(std::min<size_t>(n, (bytes - kVectorOverread) / 3)) / kVectorStep * kVectorStep;
        vector(p, i, buckets);
    }
    for (p += 3 * size_t{i}; i < n; ++i, p += 3)
        buckets[i] = static_cast<uint16_t>(BucketOf(p));
}

// Interleaved histograms keep runs of one colour from stalling on a single counter. They are
// spaced off a 16 KB stride, which would put one bucket's counters all in one cache set.
constexpr size_t kLanes = 8;
constexpr size_t kLaneStride = kBuckets + 16;

void CountWithVector(const Source& source, BucketsFn vector, uint32_t* lanes, BucketTotals& totals)
{
    alignas(32) uint16_t buckets[kRun];
    for (uint32_t y = 0; y < source.height; ++y) {
        const uint8_t* row = source.bits + source.stride * y;
        for (uint32_t x = 0; x < source.width; x += kRun) {
            const uint32_t n = std::min(kRun, source.width - x);
            const uint8_t* run = row + 3 * size_t{x};
            RunBuckets(vector, run, n, source.width - x, buckets);
            for (uint32_t i = 0; i < n; ++i)
                totals.AddColours(buckets[i], run + 3 * size_t{i});
            uint32_t i = 0;
            for (; i + kLanes <= n; i += kLanes)
                for (size_t lane = 0; lane < kLanes; ++lane)
                    ++lanes[lane * kLaneStride + buckets[i + lane]];
            for (; i < n; ++i)
                ++lanes[buckets[i]];
        }
    }
}

void CountScalar(const Source& source, uint32_t* lanes, BucketTotals& totals)
{
    for (uint32_t y = 0; y < source.height; ++y) {
        const uint8_t* p = source.bits + source.stride * y;
        for (uint32_t x = 0; x < source.width; ++x)
            totals.AddColours(BucketOf(p + 3 * size_t{x}), p + 3 * size_t{x});
        uint32_t x = 0;
        // Twelve bytes hold four pixels; read as three words they need no byte loads.
        for (; x + 4 <= source.width; x += 4, p += 12) {
            const uint32_t w0 = LoadWord(p);
            const uint32_t w1 = LoadWord(p + 4);
            const uint32_t w2 = LoadWord(p + 8);
            ++lanes[BucketOfWord(w0)];
            ++lanes[kLaneStride + BucketOfWord(w0 >> 24 | w1 << 8)];
            ++lanes[2 * kLaneStride + BucketOfWord(w1 >> 16 | w2 << 16)];
            ++lanes[3 * kLaneStride + BucketOfWord(w2 >> 8)];
        }
        for (; x < source.width; ++x, p += 3)
            ++lanes[BucketOf(p)];
    }
}

BucketTotals CountBuckets(const Source& source, BucketsFn vector)
{
    BucketTotals totals;
    std::vector<uint32_t> lanes(kLanes * kLaneStride);
    if (vector != nullptr)
        CountWithVector(source, vector, lanes.data(), totals);
    else
        CountScalar(source, lanes.data(), totals);
    for (size_t k = 0; k < kBuckets; ++k)
        for (size_t lane = 0; lane < kLanes; ++lane)
            totals.counts[k] += lanes[lane * kLaneStride + k];
    return totals;
}

// Chooses the palette and each bucket's entry.
void BuildPalette(const BucketTotals& totals, uint64_t pixelCount, PaletteEntries& entries,
                  std::array<uint8_t, kBuckets>& entryOf)
{
    std::vector<uint32_t> counts = totals.counts;
    std::array<bool, kBuckets> done{};
    uint32_t assigned = 0;
    const uint64_t threshold = pixelCount / 256;

    for (size_t k = 0; k < kBuckets && assigned < kPopularEntries; ++k) {
        if (counts[k] > threshold) {
            entryOf[k] = static_cast<uint8_t>(assigned);
            entries[assigned++] = totals.Mean(k);
            counts[k] = 0;
            done[k] = true;
        } else if (counts[k] == 0) {
            done[k] = true;
        }
    }
    // The rest go to the busiest buckets left, lower buckets first among equals: one partial sort
    // instead of a scan of all buckets per entry.
    std::vector<uint16_t> left;
    for (size_t k = 0; k < kBuckets; ++k)
        if (counts[k] != 0)
            left.push_back(static_cast<uint16_t>(k));
    const size_t take = std::min<size_t>(kPopularEntries - assigned, left.size());
    std::partial_sort(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(take), left.end(),
                      [&](uint16_t a, uint16_t b) { return counts[a] != counts[b] ? counts[a] > counts[b] : a < b; });
    for (size_t i = 0; i < take; ++i) {
        const size_t k = left[i];
        entryOf[k] = static_cast<uint8_t>(assigned);
        entries[assigned++] = totals.Mean(k);
        done[k] = true;
    }
    std::copy(std::begin(kFixedEntries), std::end(kFixedEntries), entries.begin() + kPopularEntries);

    CPalette palette;
    palette.CreatePalette(entries.data(), static_cast<uint32_t>(entries.size()));
    for (size_t k = 0; k < kBuckets; ++k) {
        if (done[k] || totals.counts[k] == 0)
            continue;
        const PaletteEntry colour = totals.Mean(k);
        entryOf[k] = static_cast<uint8_t>(palette.GetNearestPaletteIndex(RGB(colour.red, colour.green, colour.blue)));
    }
}

void MapWithVector(const Source& source, BucketsFn vector, const std::array<uint8_t, kBuckets>& entryOf,
                   uint8_t* outBits, size_t outStride)
{
    alignas(32) uint16_t buckets[kRun];
    for (uint32_t y = 0; y < source.height; ++y) {
        const uint8_t* row = source.bits + source.stride * y;
        uint8_t* out = outBits + outStride * y;
        for (uint32_t x = 0; x < source.width; x += kRun, out += kRun) {
            const uint32_t n = std::min(kRun, source.width - x);
            RunBuckets(vector, row + 3 * size_t{x}, n, source.width - x, buckets);
            uint32_t i = 0;
            // Eight entries joined in a word take one store instead of eight.
            for (; i + 8 <= n; i += 8) {
                uint64_t eight = 0;
                for (uint32_t j = 0; j < 8; ++j)
                    eight |= uint64_t{entryOf[buckets[i + j]]} << (8 * j);
                std::memcpy(out + i, &eight, sizeof eight);
            }
            for (; i < n; ++i)
                out[i] = entryOf[buckets[i]];
        }
    }
}

void MapScalar(const Source& source, const std::array<uint8_t, kBuckets>& entryOf, uint8_t* outBits, size_t outStride)
{
    for (uint32_t y = 0; y < source.height; ++y) {
        const uint8_t* p = source.bits + source.stride * y;
        uint8_t* out = outBits + outStride * y;
        uint32_t x = 0;
        for (; x + 4 <= source.width; x += 4, p += 12) {
            const uint32_t w0 = LoadWord(p);
            const uint32_t w1 = LoadWord(p + 4);
            const uint32_t w2 = LoadWord(p + 8);
            const uint32_t four = uint32_t{entryOf[BucketOfWord(w0)]} |
                                  uint32_t{entryOf[BucketOfWord(w0 >> 24 | w1 << 8)]} << 8 |
                                  uint32_t{entryOf[BucketOfWord(w1 >> 16 | w2 << 16)]} << 16 |
                                  uint32_t{entryOf[BucketOfWord(w2 >> 8)]} << 24;
            std::memcpy(out + x, &four, sizeof four);
        }
        for (; x < source.width; ++x, p += 3)
            out[x] = entryOf[BucketOf(p)];
    }
}

}  // namespace

DibBlock DibReduceTo8(const DibBlock& block)
{
    Source source;
    if (!ReadSource(block, source))
        return {};
    const BucketsFn vector = VectorBuckets();
    PaletteEntries entries{};
    std::array<uint8_t, kBuckets> entryOf{};
    BuildPalette(CountBuckets(source, vector), uint64_t{source.width} * source.height, entries, entryOf);

    DibBlock result =
        DibNew8FromEntries(static_cast<int32_t>(source.width), static_cast<int32_t>(source.height), entries);
    if (!result)
        return result;
    const size_t outStride = DibRowStride(source.width);
    uint8_t* outBits = DibGetBits(result.Data());
    if (vector != nullptr)
        MapWithVector(source, vector, entryOf, outBits, outStride);
    else
        MapScalar(source, entryOf, outBits, outStride);
    return result;
}
