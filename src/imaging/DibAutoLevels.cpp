#include "imaging/DibAutoLevels.h"

#include <algorithm>
#include <vector>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"
#include "imaging/DibRecolour.h"

namespace {

using ChannelTable = std::array<uint8_t, 256>;

// Blue, green, red, in the order the pixels store them.
using Histograms = std::array<ChannelHistogram, 3>;

// Four sets of counts taken in turn and added at the end: neighbouring pixels of a photo are
// often equal, and one set would make every count wait for the one before it. A set counts at
// most a quarter of 65535 x 65535 pixels, which 32 bits hold.
Histograms TrueColourHistograms(const DibBlock& block, const DibLayout& layout)
{
    constexpr size_t kSetSize = 3 * 256;
    std::vector<uint32_t> counts(4 * kSetSize, 0);
    uint32_t* const c = counts.data();
    for (int32_t r = 0; r < layout.height; ++r) {
        const uint8_t* px = layout.Row(block.Data(), r);
        const uint8_t* const end = px + layout.rowBytes;
        const auto count = [c](size_t set, const uint8_t* p) {
            ++c[set * kSetSize + p[0]];
            ++c[set * kSetSize + 256 + p[1]];
            ++c[set * kSetSize + 512 + p[2]];
        };
        for (; end - px >= 12; px += 12) {
            count(0, px);
            count(1, px + 3);
            count(2, px + 6);
            count(3, px + 9);
        }
        for (; px != end; px += 3)
            count(0, px);
    }
    Histograms h{};
    for (size_t set = 0; set < 4; ++set)
        for (size_t channel = 0; channel < 3; ++channel)
            for (size_t v = 0; v < 256; ++v)
                h[channel][v] += c[set * kSetSize + channel * 256 + v];
    return h;
}

// Each table entry counts as often as the pixels use its index.
Histograms PaletteHistograms(const DibBlock& block, const DibLayout& layout)
{
    ChannelHistogram uses{};
    for (int32_t r = 0; r < layout.height; ++r) {
        const uint8_t* px = layout.Row(block.Data(), r);
        for (size_t i = 0; i < layout.rowBytes; ++i)
            ++uses[px[i]];
    }
    Histograms h{};
    const uint8_t* entry = block.Data() + kColourTableOffset;
    for (size_t i = 0; i < 256; ++i, entry += 4)
        for (size_t c = 0; c < 3; ++c)
            h[c][entry[c]] += uses[i];
    return h;
}

ChannelTable StretchTable(LevelPoints points)
{
    ChannelTable table{};
    const int span = points.high - points.low;
    for (int c = 0; c < 256; ++c) {
        if (span <= 0) {
            table[static_cast<size_t>(c)] = static_cast<uint8_t>(c);
            continue;
        }
        const int above = std::clamp(c - points.low, 0, span);
        table[static_cast<size_t>(c)] = static_cast<uint8_t>((2 * above * 255 + span) / (2 * span));
    }
    return table;
}

}  // namespace

LevelPoints DibLevelPoints(const ChannelHistogram& histogram)
{
    uint64_t total = 0;
    for (const uint64_t count : histogram)
        total += count;
    const uint64_t clipped = total / 200;
    LevelPoints points{0, 0};
    uint64_t seen = 0;
    for (int v = 0; v < 256; ++v) {
        seen += histogram[static_cast<size_t>(v)];
        if (seen > clipped) {
            points.low = v;
            break;
        }
    }
    seen = 0;
    for (int v = 255; v >= 0; --v) {
        seen += histogram[static_cast<size_t>(v)];
        if (seen > clipped) {
            points.high = v;
            break;
        }
    }
    points.high = std::max(points.high, points.low);
    return points;
}

DibBlock DibAutoLevels(const DibBlock& block)
{
    const auto layout = DibLayoutOf(block);
    if (!layout)
        return DibDuplicate(block);
    const Histograms histograms =
        layout->IsPalette() ? PaletteHistograms(block, *layout) : TrueColourHistograms(block, *layout);
    std::array<ChannelTable, 3> tables{};
    for (size_t c = 0; c < 3; ++c)
        tables[c] = StretchTable(DibLevelPoints(histograms[c]));
    // The tables through local pointers: the byte stores could otherwise alias them.
    const uint8_t* const blue = tables[0].data();
    const uint8_t* const green = tables[1].data();
    const uint8_t* const red = tables[2].data();
    return RecolourCopy(block, [=](uint8_t* px) {
        px[0] = blue[px[0]];
        px[1] = green[px[1]];
        px[2] = red[px[2]];
    });
}
