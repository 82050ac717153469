#include "imaging/DibSaturation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"
#include "imaging/DibRecolour.h"

namespace {

// Factors in 1/256: 256 keeps the pixel.
constexpr int kOne = 256;

// Twice the new channel, in 1/256: the sum of the pixel's strongest and weakest channel (twice
// its lightness) plus the factor times the channel's distance from that.
int Twice256(int channel, int sum, int factor)
{
    return sum * kOne + factor * (2 * channel - sum);
}

int Rounded(int twice256)
{
    return (twice256 + kOne) >> 9;
}

int FactorOf(int percent)
{
    return kOne + std::clamp(percent, -100, 100) * kOne / 100;
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Processors with AVX2 run the rows without the table: 8 pixels at a time, the raise's limits
// worked out per pixel by division. The limits are quotients of whole numbers below 2^17 by a
// spread of 1 to 255, which a float divides exactly enough that truncating gives the whole-number
// quotient, so every pixel comes out as through the table. Only -O3 vectorises these loops (set
// for this file in the build).
#define HAGIRO_WIDE_SATURATION 1

__attribute__((target("avx2"))) void RaiseRowWide(uint8_t* __restrict p, size_t pixels, int factor)
{
    for (size_t i = 0; i < pixels; ++i) {
        const int b = p[3 * i], g = p[3 * i + 1], r = p[3 * i + 2];
        const int high = std::max(std::max(b, g), r);
        const int low = std::min(std::min(b, g), r);
        const int sum = high + low;
        // A grey pixel stays as it is with any factor; its spread of 0 is counted as 1.
        const float spread = static_cast<float>(std::max(high - low, 1));
        const int highLimit = static_cast<int>(static_cast<float>(kOne * (511 - sum) - 1) / spread);
        const int lowLimit = static_cast<int>(static_cast<float>(kOne * sum + kOne) / spread);
        const int f = std::max(kOne, std::min(factor, std::min(highLimit, lowLimit)));
        p[3 * i] = static_cast<uint8_t>(Rounded(Twice256(b, sum, f)));
        p[3 * i + 1] = static_cast<uint8_t>(Rounded(Twice256(g, sum, f)));
        p[3 * i + 2] = static_cast<uint8_t>(Rounded(Twice256(r, sum, f)));
    }
}

// A lowering never leaves the range: one factor for every pixel.
__attribute__((target("avx2"))) void LowerRowWide(uint8_t* __restrict p, size_t pixels, int factor)
{
    for (size_t i = 0; i < pixels; ++i) {
        const int b = p[3 * i], g = p[3 * i + 1], r = p[3 * i + 2];
        const int sum = std::max(std::max(b, g), r) + std::min(std::min(b, g), r);
        p[3 * i] = static_cast<uint8_t>(Rounded(Twice256(b, sum, factor)));
        p[3 * i + 1] = static_cast<uint8_t>(Rounded(Twice256(g, sum, factor)));
        p[3 * i + 2] = static_cast<uint8_t>(Rounded(Twice256(r, sum, factor)));
    }
}

bool RowsRunWide()
{
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}
#endif

// The factor for every pair of strongest and weakest channel, so that the pixel loop needs no
// division and no clamping: a raise is cut where the strongest channel would pass 255 or the
// weakest 0 (after rounding); a lowering never leaves the range.
class Saturator {
public:
    explicit Saturator(int percent) : m_factor(FactorOf(percent)), m_factors(256 * 256, 0)
    {
        const int factor = m_factor;
        for (int high = 1; high < 256; ++high) {
            for (int low = 0; low < high; ++low) {
                const int sum = high + low;
                const int spread = high - low;
                int f = factor;
                if (f > kOne) {
                    // The largest factors keeping the strongest channel at most 255 and the
                    // weakest at least 0 once rounded; the pixel itself (kOne) always fits.
                    const int highLimit = (kOne * (511 - sum) - 1) / spread;
                    const int lowLimit = (kOne * sum + kOne) / spread;
                    f = std::max(kOne, std::min({f, highLimit, lowLimit}));
                }
                m_factors[static_cast<size_t>(high * 256 + low)] = static_cast<int16_t>(f);
            }
        }
    }

    // A row of blue-green-red triples from p to end: wide where the processor can, else
    // through the table.
    void Row(uint8_t* p, uint8_t* end) const
    {
#ifdef HAGIRO_WIDE_SATURATION
        if (RowsRunWide()) {
            const auto pixels = static_cast<size_t>(end - p) / 3;
            if (m_factor > kOne)
                RaiseRowWide(p, pixels, m_factor);
            else
                LowerRowWide(p, pixels, m_factor);
            return;
        }
#endif
        ThroughTable(p, end);
    }

    // Every triple from p to end by the table. The factors are read through a local pointer:
    // the byte stores could otherwise alias the vector and force a reload per pixel.
    void ThroughTable(uint8_t* p, const uint8_t* end) const
    {
        const int16_t* const factors = m_factors.data();
        for (; p != end; p += 3) {
            const int b = p[0], g = p[1], r = p[2];
            const int high = std::max(std::max(b, g), r);
            const int low = std::min(std::min(b, g), r);
            const int sum = high + low;
            const int factor = factors[high * 256 + low];
            p[0] = static_cast<uint8_t>(Rounded(Twice256(b, sum, factor)));
            p[1] = static_cast<uint8_t>(Rounded(Twice256(g, sum, factor)));
            p[2] = static_cast<uint8_t>(Rounded(Twice256(r, sum, factor)));
        }
    }

private:
    int m_factor;
    std::vector<int16_t> m_factors;
};

}  // namespace

DibBlock DibSaturation(const DibBlock& block, int percent)
{
    const Saturator saturate(percent);
    return RecolourRowsCopy(
        block, [&](uint8_t* px, uint8_t* end) { saturate.Row(px, end); },
        [&](uint8_t* entry) { saturate.ThroughTable(entry, entry + 3); });
}
