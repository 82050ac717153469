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

// The factor for every pair of strongest and weakest channel, so that the pixel loop needs no
// division and no clamping: a raise is cut where the strongest channel would pass 255 or the
// weakest 0 (after rounding); a lowering never leaves the range.
class Saturator {
public:
    explicit Saturator(int percent) : m_factors(256 * 256, 0)
    {
        const int factor = kOne + std::clamp(percent, -100, 100) * kOne / 100;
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

    // Every triple of blue, green, red from p to end. The factors are read through a local
    // pointer: the byte stores could otherwise alias the vector and force a reload per pixel.
    void operator()(uint8_t* p, const uint8_t* end) const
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
    std::vector<int16_t> m_factors;
};

}  // namespace

DibBlock DibSaturation(const DibBlock& block, int percent)
{
    const Saturator saturate(percent);
    return RecolourRowsCopy(
        block, [&](uint8_t* px, uint8_t* end) { saturate(px, end); }, [&](uint8_t* entry) { saturate(entry, entry + 3); });
}
