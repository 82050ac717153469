/*
 * Turns each colour operation into a 256-entry table or a per-pixel function and hands it to
 * RecolourCopy or DibCopyRows, whose result is returned. Operations that treat all channels alike
 * go through MapChannels, while those that mix channels work on whole pixels in blue, green, red
 * order. The tints and colorize first reduce a pixel to one brightness, its largest channel or a
 * weighted sum respectively, and then scale that per channel.
 */
#include "imaging/DibColorOps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"
#include "imaging/DibRecolour.h"

namespace {
using ChannelTable = std::array<uint8_t, 256>;

uint8_t ClampToByte(int64_t v)
{
    return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255));
}

// The same table on every channel: the pixel rows are one run of bytes each.
DibBlock MapChannels(const DibBlock& block, const ChannelTable& table)
{
    const auto mapEntry = [&](uint8_t* e) {
        e[0] = table[e[0]];
        e[1] = table[e[1]];
        e[2] = table[e[2]];
    };
    const auto layout = DibLayoutOf(block);
    // Row bytes of a palette picture are indices, not colours, so mapping them here would scramble
    // the picture; its table entries are changed instead.
    if (!layout || layout->IsPalette())
        return RecolourCopy(block, mapEntry);
    return DibCopyRows(block, *layout, [&](uint8_t* px, int32_t) {
        for (size_t i = 0; i < layout->rowBytes; ++i)
            px[i] = table[px[i]];
    });
}

// Calls fn for 0 to 255 and saturates the results, so callers may return values outside a byte.
template <typename Fn>
ChannelTable MakeTable(Fn fn)
{
    ChannelTable table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<size_t>(c)] = ClampToByte(fn(c));
    return table;
}

// trunc((0.3R + 0.11B) + 0.59G) equals (30R + 11B + 59G) / 100 except perhaps where that
// quotient is exact, when the rounding of the doubles decides; only then are doubles used.
uint8_t PixelGrey(uint8_t b, uint8_t g, uint8_t r)
{
    const unsigned n = 30u * r + 11u * b + 59u * g;
    const unsigned q = n / 100;
    if (q * 100 != n)
        return static_cast<uint8_t>(q);
    // Pixels with three equal channels always come here, as n is then exactly 100 times their
    // value.
    return static_cast<uint8_t>(static_cast<int>((0.3 * r + 0.11 * b) + 0.59 * g));
}

// Adds in another order than PixelGrey. Double addition depends on order, so sharing one formula
// could change a grey by one.
uint8_t EntryGrey(uint8_t b, uint8_t g, uint8_t r)
{
    return static_cast<uint8_t>(static_cast<int>((0.11 * b + 0.59 * g) + 0.3 * r));
}

DibBlock Tint(const DibBlock& block, double kRed, double kGreen, double kBlue)
{
    const ChannelTable red = MakeTable([=](int m) { return static_cast<int64_t>(m * kRed); });
    const ChannelTable green = MakeTable([=](int m) { return static_cast<int64_t>(m * kGreen); });
    const ChannelTable blue = MakeTable([=](int m) { return static_cast<int64_t>(m * kBlue); });
    return RecolourCopy(block, [&](uint8_t* p) {
        // Taken before any channel is overwritten, since all three results depend on it.
        const uint8_t m = std::max({p[0], p[1], p[2]});
        p[0] = blue[m];
        p[1] = green[m];
        p[2] = red[m];
    });
}

// Truncates instead of rounding: 127.9 becomes 127.
uint8_t Scaled(double brightness, double factor)
{
    return ClampToByte(static_cast<int64_t>(brightness * factor));
}

// Drops a value to float precision. Which steps of DibColorizeFactors are rounded this way affects
// the last digits of a factor, and so possibly a resulting byte.
float Single(double v)
{
    return static_cast<float>(v);
}
}  // namespace

DibBlock DibGrayscale(const DibBlock& block)
{
    return RecolourCopy(
        block, [](uint8_t* p) { p[0] = p[1] = p[2] = PixelGrey(p[0], p[1], p[2]); },
        [](uint8_t* p) { p[0] = p[1] = p[2] = EntryGrey(p[0], p[1], p[2]); });
}

DibBlock DibBrightness(const DibBlock& block, int percent)
{
    // The 64-bit product cannot overflow for any int percent. At 150, channel 200 gives 300,
    // stored as 255.
    return MapChannels(block, MakeTable([=](int c) { return int64_t{c} * percent / 100; }));
}

DibBlock DibContrast(const DibBlock& block, int percent)
{
    // Division truncates towards zero, so both sides of 128 mirror each other: at 50 percent 131
    // becomes 129 and 125 becomes 127.
    return MapChannels(block, MakeTable([=](int c) {
                           return c >= 128 ? 128 + int64_t{c - 128} * percent / 100
                                           : 128 - int64_t{128 - c} * percent / 100;
                       }));
}

DibBlock DibInvert(const DibBlock& block)
{
    return MapChannels(block, MakeTable([](int c) { return 255 - c; }));
}

DibBlock DibShiftRGB(const DibBlock& block)
{
    return RecolourCopy(block, [](uint8_t* p) {
        const uint8_t b = p[0], g = p[1], r = p[2];
        p[0] = g;  // B' = G
        p[1] = r;  // G' = R
        p[2] = b;  // R' = B
    });
}

DibBlock DibSepia(const DibBlock& block)
{
    // A largest channel of 101 gives red 90, green 70 and blue 55, from 90.9, 70.7 and 55.752.
    return Tint(block, 0.9, 0.7, 0.552);
}

DibBlock DibGold(const DibBlock& block)
{
    return Tint(block, 0.955, 0.817, 0.387);
}

DibBlock DibCopper(const DibBlock& block)
{
    return Tint(block, 0.975, 0.6, 0.552);
}

// In each segment one factor is 1, one is 0 and the third is a ratio of distances to two of the
// points 0, 85, 170 and 255. Hue 21 gives red 1 and green about 21 / 64. Segments change halfway
// between those points, which keeps the ratio below 1 and its divisor above zero.
ColorizeFactors DibColorizeFactors(int hue)
{
    const int h = std::clamp(hue, 0, 255);
    const double k = Single(1.0 / 85);
    ColorizeFactors f;
    if (h <= 42) {
        f = {1, Single(Single(h * k) / Single((85 - h) * k)), 0};
    } else if (h <= 84) {
        f = {Single(Single((85 - h) * k) / Single(h * k)), 1, 0};
    } else if (h <= 127) {
        f = {0, 1, ((h - 85) * k) / Single((170 - h) * k)};
    } else if (h <= 169) {
        f = {0, Single(Single((170 - h) * k) / ((h - 85) * k)), 1};
    } else if (h <= 212) {
        f = {Single(Single((h - 170) * k) / ((255 - h) * k)), 0, 1};
    } else {
        f = {1, 0, ((255 - h) * k) / Single((h - 170) * k)};
    }
    return f;
}

namespace {
// The brightness sum of a pixel lies within a few units in the last place of N / 100, where
// N = 11B + 59G + 30R. For each N the three results are worked out once from both sides of that
// narrow interval; where both sides agree (nearly always) every pixel with that N gets them,
// otherwise the pixel is computed in doubles. Entries: blue, green, red bytes, bit 24 = compute.
constexpr uint32_t kComputePixel = 1u << 24;
// The weights add up to 100, so white reaches exactly this sum; the table needs one slot more to
// hold it.
constexpr int kLargestBrightnessSum = 255 * 100;

std::vector<uint32_t> ColorizeTable(const ColorizeFactors& f)
{
    std::vector<uint32_t> table(kLargestBrightnessSum + 1);
    for (int n = 0; n <= kLargestBrightnessSum; ++n) {
        const double low = n / 100.0 - 1e-9;
        const double high = n / 100.0 + 1e-9;
        uint32_t entry = 0;
        int shift = 0;
        for (const double factor : {f.blue, f.green, f.red}) {
            const uint8_t a = Scaled(low, factor);
            // With factor 1, n = 12800 gives 127 from the low side and 128 from the high side, so
            // the entry is flagged; n = 12850 gives 128 from both. The bytes of a flagged entry
            // are not used.
            if (a != Scaled(high, factor))
                entry |= kComputePixel;
            entry |= uint32_t{a} << shift;
            shift += 8;
        }
        table[static_cast<size_t>(n)] = entry;
    }
    return table;
}
}  // namespace

DibBlock DibColorize(const DibBlock& block, int hue)
{
    const ColorizeFactors f = DibColorizeFactors(hue);
    const auto apply = [&](uint8_t* p, double y) {
        p[0] = Scaled(y, f.blue);
        p[1] = Scaled(y, f.green);
        p[2] = Scaled(y, f.red);
    };
    const std::vector<uint32_t> table = ColorizeTable(f);
    // Pixels use the table and fall back to doubles only for flagged sums; palette entries are
    // computed directly. The two add their weighted channels in different orders, which can matter
    // when the sum lies right at a truncation step.
    return RecolourCopy(
        block,
        [&](uint8_t* p) {
            // These integer weights must match the ones in the double formula below, or the table
            // would answer for a different brightness.
            const uint32_t entry = table[11u * p[0] + 59u * p[1] + 30u * p[2]];
            if (entry & kComputePixel) {
                apply(p, (0.11 * p[0] + 0.59 * p[1]) + 0.3 * p[2]);
                return;
            }
            p[0] = static_cast<uint8_t>(entry);
            p[1] = static_cast<uint8_t>(entry >> 8);
            p[2] = static_cast<uint8_t>(entry >> 16);
        },
        [&](uint8_t* p) { apply(p, (0.3 * p[2] + 0.11 * p[0]) + 0.59 * p[1]); });
}
