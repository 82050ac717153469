/*
 * Makes an 8-bit pattern of 255 and 0 pixels by repeating a 4 x 4 tile over a size derived from
 * the given picture. The picture supplies only its dimensions; its pixels are not read. One tile
 * is looked up pixel by pixel, then widened to four full rows and repeated down the block by
 * copying.
 */
#include "imaging/DibWatermark.h"

#include <algorithm>
#include <cstring>

#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {
// Rows 0 to 3 of each tile, left to right; '1' is shown.
constexpr const char* kTiles[7][4] = {
    {"1111", "0000", "1111", "0000"}, {"1010", "1010", "1010", "1010"}, {"1010", "0000", "1010", "0000"},
    {"1010", "0101", "1010", "0101"}, {"1001", "0110", "0110", "1001"}, {"1001", "0100", "0010", "1001"},
    {"1111", "1111", "1111", "1111"},
};
}  // namespace

bool WatermarkTileShows(int type, int row, int column)
{
    // Type 7 and other numbers without a tile end here, which is how they come to give an all-0
    // pattern.
    if (type < 0 || type > 6 || row < 0 || row > 3 || column < 0 || column > 3)
        return false;
    return kTiles[type][row][column] == '1';
}

DibBlock DibWatermarkPattern(const DibBlock& block, int type)
{
    // The size is checked in two steps: enough bytes to tell the header kind, then, for an
    // information header, its full length before the dimensions are read.
    if (!block || block.Size() < kCoreHeaderSize)
        return {};
    const uint8_t* dib = block.Data();
    if (DibHasInfoHeader(dib) && block.Size() < kInfoHeaderSize)
        return {};
    const int32_t pictureWidth = DibGetWidth(dib);
    const int32_t pictureHeight = DibGetHeight(dib);
    if (pictureWidth < 0 || pictureHeight < 0)
        return {};
    // Both sides are rounded up to multiples of 4, so a 5 x 6 picture gets an 8 x 8 pattern.
    // Rounding can push a side past INT32_MAX, hence the check below.
    const size_t width = DibRowStride(static_cast<size_t>(pictureWidth));
    const size_t height = 4 * ((static_cast<size_t>(pictureHeight) + 3) / 4);
    if (width > INT32_MAX || height > INT32_MAX)
        return {};

    DibBlock pattern =
        DibBlock::Allocate(DibCreatedSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 8, 1024));
    if (!pattern)
        return pattern;
    uint8_t* out = pattern.Data();
    DibWriteStandardHeader(out, static_cast<int32_t>(width), static_cast<int32_t>(height), 8);
    std::memset(out + kInfoHeaderSize + 4 * 255, 255, 3);

    // The width is a multiple of 4, so every row is whole tiles and needs no padding: four
    // rows are built and then copied down the block.
    uint8_t* rows = out + kPaletteDibPrefix;
    for (size_t k = 0; k < 4 && k < height; ++k) {
        uint8_t* row = rows + width * k;
        for (size_t c = 0; c < 4 && c < width; ++c)
            row[c] = WatermarkTileShows(type, static_cast<int>(k), static_cast<int>(c)) ? 255 : 0;
        // Each pass doubles the finished part, and min cuts the last copy short: width 12 copies 4
        // bytes, then 4 more. A copy is never longer than what is already filled, so source and
        // target do not overlap, as memcpy requires.
        for (size_t filled = 4; filled < width; filled *= 2)
            std::memcpy(row + filled, row, std::min(filled, width - filled));
    }
    // The same doubling, counted in rows; an empty pattern skips it.
    for (size_t filled = 4; filled < height; filled *= 2)
        std::memcpy(rows + width * filled, rows, width * std::min(filled, height - filled));
    return pattern;
}
