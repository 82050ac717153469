/*
 * Brightens and darkens a true-colour picture in repeating waves. GradationPeriod computes one
 * period of percentages, and DibGradation spreads it over a table indexed by column or diagonal,
 * or looks up one factor per row. DibCopyRows then hands over each copied row, and ScaleRow
 * multiplies its chosen channels. The directions differ only in which factors a row is given, so
 * the scaling loop is shared.
 */
#include "imaging/DibGradation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"

namespace {
// Factors are kept where a channel times a factor cannot overflow 32 bits.
constexpr int32_t kLargestFactor = 1 << 16;

float Single(double v)
{
    // Intermediate values are rounded to single precision. The factors are later cut to whole
    // numbers, so keeping doubles could shift some of them by one.
    return static_cast<float>(v);
}

int32_t ProfileLength(GradationDirection direction, int32_t width, int32_t height)
{
    switch (direction) {
    case GradationDirection::Columns: return width;
    case GradationDirection::Rows: return height;
    default: return std::max(width, height) + 1;
    }
}

// Profile index of a diagonal whose column-plus-row sum is t.
int32_t DiagonalIndex(int64_t t)
{
    // The halving is done in integers, so neighbouring sums share an index: 8 and 9 both give 4,
    // then 5.
    return static_cast<int32_t>(1.4142136 * static_cast<double>(t / 2));
}

uint8_t Apply(uint8_t channel, uint32_t factor)
{
    // Rounds down and caps at 255: 200 at 150 percent would be 300 and becomes 255.
    const uint32_t v = channel * factor / 100;
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

// Factors of every pixel of one row, read through `factors` at column x.
void ScaleRow(uint8_t* px, const uint32_t* factors, int32_t width, GradationChannels channels)
{
    for (int32_t x = 0; x < width; ++x, px += 3) {
        const uint32_t f = factors[x];
        if (channels.blue)
            px[0] = Apply(px[0], f);
        if (channels.green)
            px[1] = Apply(px[1], f);
        if (channels.red)
            px[2] = Apply(px[2], f);
    }
}
}  // namespace

std::vector<int32_t> GradationPeriod(GradationShape shape, int max, int min, int pitch, int32_t length)
{
    if (min > max)
        std::swap(min, max);
    const int64_t range = int64_t{max} - min;
    int32_t period = length / std::max(pitch, 1);
    // More periods than pixels would give a length of 0, which could be neither divided by nor
    // used as a remainder. A triangle gets 2, the shortest period that has a slope.
    if (period <= 0)
        period = shape == GradationShape::Triangle ? 2 : 1;
    // A sine swings around the middle of the range, while the other shapes rise from min.
    const int64_t base = shape == GradationShape::Sine ? (int64_t{max} + min) / 2 : min;
    const int32_t half = period / 2;

    float step = 0;
    if (shape == GradationShape::Rising || shape == GradationShape::Falling)
        step = Single(static_cast<double>(range) / period);
    else if (shape == GradationShape::Triangle && half > 0)  // no slope when the period is 1
        step = Single(static_cast<double>(range) / half);
    const float amplitude = Single(static_cast<double>(range) * 0.5);

    std::vector<int32_t> factors(static_cast<size_t>(period));
    // For 50 to 150 percent and a period of 20, Rising has a step of 5 and runs from 50 to 145, so
    // max itself is not reached. Falling starts at 150 and ends at 55. Triangle has a step of 10
    // and peaks at 150 when s is 10.
    for (int32_t s = 0; s < period; ++s) {
        float v = 0;
        switch (shape) {
        case GradationShape::Rising: v = Single(static_cast<double>(step) * s); break;
        case GradationShape::Falling: v = Single(static_cast<double>(step) * (period - s)); break;
        case GradationShape::Triangle: v = Single(static_cast<double>(step) * (s < half ? s : period - s)); break;
        case GradationShape::Sine: v = Single(amplitude * std::sin(s * 6.283185 / period)); break;
        }
        // The cast cuts towards zero, so a sine value of -35.4 around 100 gives 65. Clamping at 0
        // matters because the factors are read as unsigned later.
        const int64_t factor = static_cast<int64_t>(v) + base;
        factors[static_cast<size_t>(s)] = static_cast<int32_t>(std::clamp<int64_t>(factor, 0, kLargestFactor));
    }
    return factors;
}

DibBlock DibGradation(const DibBlock& block, GradationDirection dir, GradationShape shape, int max, int min, int pitch,
                      GradationChannels channels)
{
    const auto source = DibLayoutOf(block);
    if (!source || source->IsPalette())
        return {};
    const int32_t w = source->width;
    const int32_t h = source->height;
    const std::vector<int32_t> period = GradationPeriod(shape, max, min, pitch, ProfileLength(dir, w, h));
    // An empty picture must leave here: with both sides 0 the count of diagonals below would be
    // -1.
    if (w == 0 || h == 0)
        return DibDuplicate(block);
    const auto p = static_cast<int64_t>(period.size());
    // The remainder repeats the period and keeps the lookup in range, also for diagonal indices
    // longer than the profile.
    const auto factorAt = [&](int64_t index) { return static_cast<uint32_t>(period[static_cast<size_t>(index % p)]); };

    // Factors along whatever a row is read through: the columns, one row, or the diagonals.
    std::vector<uint32_t> table;
    std::vector<uint32_t> rowFactors;
    if (dir == GradationDirection::Columns) {
        table.resize(static_cast<size_t>(w));
        for (int32_t x = 0; x < w; ++x)
            table[static_cast<size_t>(x)] = factorAt(x);
    } else if (dir == GradationDirection::Rows) {
        rowFactors.resize(static_cast<size_t>(w));
    } else {
        // Diagonal sum t = column + row (bottom-left) or (W - 1 - column) + row (bottom-right).
        const int64_t sums = int64_t{w} + h - 1;
        // The largest entry read is (w - 1) + (h - 1), the last one of the table.
        table.resize(static_cast<size_t>(sums));
        for (int64_t t = 0; t < sums; ++t) {
            // Stored so that column x of row r reads entry x + offset(r) in both directions.
            const int64_t sum = dir == GradationDirection::FromBottomLeft ? t : sums - 1 - t;
            // In a picture 4 wide and 3 high there are 6 sums. From the bottom right, column 0 of
            // row 0 reads entry 2, which holds sum 3, its distance from the right edge.
            table[static_cast<size_t>(t)] = factorAt(DiagonalIndex(sum));
        }
    }

    return DibCopyRows(block, *source, [&](uint8_t* row, int32_t r) {
        const uint32_t* factors = nullptr;
        switch (dir) {
        case GradationDirection::Columns: factors = table.data(); break;
        case GradationDirection::Rows:
            // ScaleRow expects a factor for each column, so the row's single factor is repeated
            // across the buffer, which is allocated once. Row 0 is the bottom one, so the wave
            // starts there.
            std::fill(rowFactors.begin(), rowFactors.end(), factorAt(r));
            factors = rowFactors.data();
            break;
        case GradationDirection::FromBottomLeft: factors = table.data() + r; break;
        case GradationDirection::FromBottomRight: factors = table.data() + (h - 1 - r); break;
        }
        ScaleRow(row, factors, w, channels);
    });
}
