/*
 * Turns 8-, 4- and 1-bit palette pictures into new blocks with one byte per pixel and a full-size
 * colour table. The public functions share one path: the source is measured and bounds-checked, a
 * new block is allocated with header and copied colours, and then the rows are converted one by
 * one. Nothing is allocated until the checks have passed, and the later steps rely on them instead
 * of checking again.
 */
#include "imaging/DibWiden.h"

#include <cstring>
#include <optional>

#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {
// Points into the source block's own memory, so it is valid only as long as that block is.
struct SourceRows {
    size_t width;
    int32_t height;
    const uint8_t* bits;
    size_t stride;
};

// The source's rows, when its header, the first n table entries and all its rows lie inside it.
std::optional<SourceRows> LocateSource(const DibBlock& block, uint16_t bitCount, uint32_t n)
{
    if (!block || block.Size() < kInfoHeaderSize)
        return std::nullopt;
    const uint8_t* dib = block.Data();
    if (!DibHasInfoHeader(dib) || DibGetBitCount(dib) != bitCount)
        return std::nullopt;
    const int32_t width = DibGetWidth(dib);
    const int32_t height = DibGetHeight(dib);
    if (width < 0 || height < 0 || kInfoHeaderSize + 4 * size_t{n} > block.Size())
        return std::nullopt;
    // Bits rounded up to whole bytes, then to the row stride: 5 pixels of 4 bits are 20 bits, so 3
    // bytes.
    const size_t rowBytes = (static_cast<size_t>(width) * bitCount + 7) / 8;
    const size_t stride = DibRowStride(rowBytes);
    const size_t offset = DibGetBitsOffset(dib);
    // Keeps the subtraction below from wrapping around.
    if (offset > block.Size())
        return std::nullopt;
    // Dividing the remaining bytes by the height avoids a product of stride and height that could
    // overflow; a height of 0 has no rows to check and must not reach the division.
    if (height != 0 && stride > (block.Size() - offset) / static_cast<size_t>(height))
        return std::nullopt;
    return SourceRows{static_cast<size_t>(width), height, dib + offset, stride};
}

// A new palette-form block of the source's size with table entries 0..n-1 copied from it.
DibBlock NewWidened(const DibBlock& source, const SourceRows& rows, uint32_t n)
{
    DibBlock block = DibBlock::Allocate(
        DibCreatedSize(static_cast<uint32_t>(rows.width), static_cast<uint32_t>(rows.height), 8, 1024));
    if (!block)
        return block;
    DibWriteStandardHeader(block.Data(), static_cast<int32_t>(rows.width), rows.height, 8);
    std::memcpy(block.Data() + kInfoHeaderSize, source.Data() + kInfoHeaderSize, 4 * size_t{n});
    return block;
}

// Called after the source's colours are copied. Unpacked accepts at most 255 of them, so this
// entry never replaces a copied one.
void SetWhite255(DibBlock& block)
{
    uint8_t* quad = block.Data() + kInfoHeaderSize + 4 * 255;
    quad[0] = quad[1] = quad[2] = 255;
    quad[3] = 0;
}

// Fills every destination row from the matching source row with unpack(sourceRow, destRow).
template <typename Unpack>
void ForEachRow(DibBlock& block, const SourceRows& rows, Unpack unpack)
{
    // Source and destination strides differ when pixels are unpacked, so the two pointers advance
    // separately. The callbacks write just the pixels of a row, not its padding.
    const size_t dstStride = DibRowStride(rows.width);
    uint8_t* dst = block.Data() + kPaletteDibPrefix;
    const uint8_t* src = rows.bits;
    for (int32_t r = 0; r < rows.height; ++r, src += rows.stride, dst += dstStride)
        unpack(src, dst);
}

// A packed palette block as one byte per pixel, entry 255 white; pixelOf(row, x) reads pixel x.
template <typename PixelOf>
DibBlock Unpacked(const DibBlock& source, uint16_t bitCount, uint32_t n, PixelOf pixelOf)
{
    const auto rows = n <= 255 ? LocateSource(source, bitCount, n) : std::nullopt;
    if (!rows)
        return {};
    DibBlock block = NewWidened(source, *rows, n);
    if (!block)
        return block;
    SetWhite255(block);
    ForEachRow(block, *rows, [&](const uint8_t* src, uint8_t* dst) {
        for (size_t x = 0; x < rows->width; ++x)
            dst[x] = pixelOf(src, x);
    });
    return block;
}

}  // namespace

DibBlock DibWidenPalette8(const DibBlock& source, uint32_t n)
{
    // All 256 entries may come from the source here, as entry 255 is not reserved for white.
    const auto rows = n <= 256 ? LocateSource(source, 8, n) : std::nullopt;
    if (!rows)
        return {};
    DibBlock block = NewWidened(source, *rows, n);
    // Pixel values are copied as they are, even those of n or above, which then refer to entries
    // not taken from the source.
    if (block)
        ForEachRow(block, *rows, [&](const uint8_t* src, uint8_t* dst) { std::memcpy(dst, src, rows->width); });
    return block;
}

DibBlock DibUnpack4To8(const DibBlock& source, uint32_t n)
{
    return Unpacked(source, 4, n, [](const uint8_t* src, size_t x) {
        // Two pixels share a byte, the left one in the high nibble: 0xA3 gives 10, then 3.
        const uint8_t byte = src[x / 2];
        return (x % 2 == 0) ? static_cast<uint8_t>(byte >> 4) : static_cast<uint8_t>(byte & 0x0F);
    });
}

DibBlock DibUnpack1To8(const DibBlock& source, uint32_t n)
{
    // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
    return Unpacked(source, 1, n,
                    [](const uint8_t* src, size_t x) { return static_cast<uint8_t>((src[x / 8] >> (7 - x % 8)) & 1); });
}
