/*
 * Sizes, allocates and fills in bitmap blocks held as one run of bytes: header, colour table, then
 * rows padded to four bytes. The makers that take a width and height get their length from
 * DibCreatedSize before allocating, then write a fresh header or take over that of an existing
 * block, and leave the pixels to the caller. DibDuplicate and DibExpand8To24 also fill the pixels.
 * A failed step comes back as a null block, so callers test the result before using it.
 */
#include "imaging/DibCreate.h"

#include <cstring>

#include "imaging/ByteOrder.h"
#include "imaging/DibLayout.h"
#include "imaging/DibQuery.h"

void DibWriteStandardHeader(uint8_t* dib, int32_t width, int32_t height, uint16_t bitCount)
{
    std::memset(dib, 0, kInfoHeaderSize);
    WriteLE32(dib, kInfoHeaderSize);
    WriteLE32(dib + 4, static_cast<uint32_t>(width));
    WriteLE32(dib + 8, static_cast<uint32_t>(height));
    WriteLE16(dib + 12, 1);
    WriteLE16(dib + 14, bitCount);
}

size_t DibCreatedSize(uint32_t width, uint32_t height, uint16_t bitCount, size_t tableBytes)
{
    // Bits round up to bytes and bytes to a multiple of four: 5 pixels of 24 bits take 15 bytes,
    // stored as 16. The 64-bit arithmetic keeps a large width from wrapping.
    const uint64_t rowBytes = (uint64_t{width} * bitCount + 7) / 8;
    const uint64_t stride = (rowBytes + 3) & ~uint64_t{3};
    // Dividing the cap instead of multiplying first keeps stride * height from overflowing. The 0
    // returned cannot be mistaken for a real size, which is at least the header's length.
    if (height != 0 && stride > DibBlock::kMaxBytes / height)
        return 0;
    const uint64_t total = kInfoHeaderSize + tableBytes + stride * height;
    return total > DibBlock::kMaxBytes ? 0 : static_cast<size_t>(total);
}

DibBlock DibDuplicate(const DibBlock& block)
{
    if (!block)
        return {};
    DibBlock copy = DibBlock::Allocate(block.Size());
    if (copy)
        std::memcpy(copy.Data(), block.Data(), block.Size());
    return copy;
}

DibBlock DibNew24(uint32_t width, uint32_t height)
{
    // Only the low 16 bits count, so 70000 becomes 4464; a caller that must not get a cropped size
    // checks beforehand, as DibExpand8To24 does.
    width &= 0xFFFF;
    height &= 0xFFFF;
    DibBlock block = DibBlock::Allocate(DibCreatedSize(width, height, 24, 0));
    if (block)
        DibWriteStandardHeader(block.Data(), static_cast<int32_t>(width), static_cast<int32_t>(height), 24);
    return block;
}

namespace {
DibBlock NewLike(const DibBlock& like, int32_t width, int32_t height, uint16_t bitCount)
{
    if (!like || width < 0 || height < 0 || like.Size() < kInfoHeaderSize)
        return {};
    const size_t prefix = kInfoHeaderSize + DibGetPaletteBytes(like.Data());
    // A block cut off inside its colour table is refused, since the copy of the prefix below would
    // read past its end.
    if (prefix > like.Size())
        return {};
    const size_t size =
        DibCreatedSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height), bitCount, prefix - kInfoHeaderSize);
    DibBlock block = DibBlock::Allocate(size);
    if (!block)
        return block;
    // Only the header size, width and height are rewritten after this copy. The bit count stays
    // that of like, so like must already have the depth the size was computed for.
    std::memcpy(block.Data(), like.Data(), prefix);
    WriteLE32(block.Data(), kInfoHeaderSize);
    WriteLE32(block.Data() + 4, static_cast<uint32_t>(width));
    WriteLE32(block.Data() + 8, static_cast<uint32_t>(height));
    return block;
}
}  // namespace

DibBlock DibNewLike8(const DibBlock& like, int32_t width, int32_t height)
{
    return NewLike(like, width, height, 8);
}

DibBlock DibNewLike24(const DibBlock& like, int32_t width, int32_t height)
{
    return NewLike(like, width, height, 24);
}

DibBlock DibNew8FromEntries(int32_t width, int32_t height, const PaletteEntries& entries)
{
    if (width < 0 || height < 0)
        return {};
    DibBlock block =
        DibBlock::Allocate(DibCreatedSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 8, 1024));
    if (!block)
        return block;
    uint8_t* dib = block.Data();
    DibWriteStandardHeader(dib, width, height, 8);
    uint8_t* table = dib + kInfoHeaderSize;
    // The table stores blue first, the reverse of PaletteEntry's order, and its fourth byte is
    // written as 0 whatever the entry's flags hold.
    for (size_t i = 0; i < entries.size(); ++i) {
        table[4 * i] = entries[i].blue;
        table[4 * i + 1] = entries[i].green;
        table[4 * i + 2] = entries[i].red;
        table[4 * i + 3] = 0;
    }
    return block;
}

DibBlock DibExpand8To24(const DibBlock& block)
{
    const auto layout = DibLayoutOf(block);
    // A size DibNew24 cannot hold would come out cropped: refuse it instead.
    if (!layout || !layout->IsPalette() || layout->width > 0xFFFF || layout->height > 0xFFFF)
        return {};
    DibBlock out = DibNew24(static_cast<uint32_t>(layout->width), static_cast<uint32_t>(layout->height));
    if (!out)
        return out;
    // Blue, green, red of each entry in the low three bytes, so that a pixel is one 4-byte store
    // whose fourth byte the next pixel overwrites.
    uint32_t colours[256];
    const uint8_t* table = block.Data() + kInfoHeaderSize;
    for (size_t i = 0; i < 256; ++i)
        colours[i] = uint32_t{table[4 * i]} | (uint32_t{table[4 * i + 1]} << 8) | (uint32_t{table[4 * i + 2]} << 16);
    const size_t width = static_cast<size_t>(layout->width);
    const size_t dstStride = DibRowStride(3 * width);
    uint8_t* dstRow = out.Data() + kInfoHeaderSize;
    for (int32_t r = 0; r < layout->height; ++r, dstRow += dstStride) {
        const uint8_t* src = layout->Row(block.Data(), r);
        uint8_t* dst = dstRow;
        size_t x = 0;
        for (; x + 1 < width; ++x, dst += 3)
            std::memcpy(dst, &colours[src[x]], 4);
        // The last pixel is stored as exactly three bytes because no later pixel repairs a fourth.
        // With 4 pixels a row is 12 bytes without padding, so a 4-byte store at offset 9 would
        // spill into the next row or past the block.
        if (x < width)
            std::memcpy(dst, &colours[src[x]], 3);
    }
    return out;
}
