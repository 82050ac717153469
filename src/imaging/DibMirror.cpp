/*
 * Mirrors a picture into a new block, leaving the source as it is. Left to right, DibCopyRows
 * hands over each row and its pixels are swapped in place; top to bottom, the output is assembled
 * directly from the source, since whole rows only change position. Both ask DibLayoutOf first and
 * fall back to a plain duplicate without a layout.
 */
#include "imaging/DibMirror.h"

#include <algorithm>
#include <cstring>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"

namespace {
template <size_t PixelBytes>
void ReverseRow(uint8_t* row, int32_t width)
{
    // Works from both ends towards the middle, keeping each pixel's bytes in order: width 5 swaps
    // 0 with 4 and 1 with 3, and pixel 2 stays.
    uint8_t* left = row;
    uint8_t* right = row + PixelBytes * static_cast<size_t>(width - 1);
    for (int32_t x = 0; x < width / 2; ++x, left += PixelBytes, right -= PixelBytes)
        std::swap_ranges(left, left + PixelBytes, right);
}
}  // namespace

DibBlock DibMirrorLR(const DibBlock& block)
{
    const auto layout = DibLayoutOf(block);
    if (!layout || layout->width < 2)
        return DibDuplicate(block);
    return DibCopyRows(block, *layout, [&](uint8_t* row, int32_t) {
        if (layout->IsPalette())
            std::reverse(row, row + layout->width);
        else
            ReverseRow<3>(row, layout->width);
    });
}

DibBlock DibMirrorUD(const DibBlock& block)
{
    const auto layout = DibLayoutOf(block);
    if (!layout)
        return DibDuplicate(block);
    // Built in one pass: everything but the pixel bytes (header, table, padding, any bytes
    // after the rows) is copied in place, the pixel bytes from the opposite row.
    DibBlock out = DibBlock::Allocate(block.Size());
    if (!out)
        return out;
    const uint8_t* src = block.Data();
    uint8_t* dst = out.Data();
    const size_t rowsEnd = layout->bitsOffset + layout->stride * static_cast<size_t>(layout->height);
    std::memcpy(dst, src, layout->bitsOffset);
    std::memcpy(dst + rowsEnd, src + rowsEnd, block.Size() - rowsEnd);
    const size_t padding = layout->stride - layout->rowBytes;
    for (int32_t r = 0; r < layout->height; ++r) {
        uint8_t* to = layout->Row(dst, r);
        std::memcpy(to, layout->Row(src, layout->height - 1 - r), layout->rowBytes);
        // Padding comes from the same row r, not the opposite one, so only pixels move.
        std::memcpy(to + layout->rowBytes, layout->Row(src, r) + layout->rowBytes, padding);
    }
    return out;
}
