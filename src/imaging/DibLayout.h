#pragma once
// Where the pixels of a block lie, checked against the bytes actually there. Every pixel
// routine asks for a layout first and touches nothing outside what it describes, so a
// truncated or foreign block is left alone instead of being read past its end.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "imaging/DibBlock.h"

enum class DibForm {
    Palette,  // 8 bits, information header, 256-entry table at byte 40
    TrueColour,  // 24 bits, colour count 0
};

struct DibLayout {
    DibForm form = DibForm::TrueColour;
    int32_t width = 0;
    int32_t height = 0;
    size_t bytesPerPixel = 3;
    size_t rowBytes = 0;  // pixel bytes of one row, without padding
    size_t stride = 0;  // stored length of one row
    size_t bitsOffset = 0;  // first (bottom) row, from the block start

    bool IsPalette() const { return form == DibForm::Palette; }
    uint8_t* Row(uint8_t* dib, int32_t r) const { return dib + bitsOffset + stride * static_cast<size_t>(r); }
    const uint8_t* Row(const uint8_t* dib, int32_t r) const
    {
        return dib + bitsOffset + stride * static_cast<size_t>(r);
    }
};

// Byte offset of the 256-entry colour table of a palette-form block.
constexpr size_t kColourTableOffset = 40;

// The layout of a palette-form or true-colour block whose rows all fit in it; nothing for a
// null block, another colour count or bit depth, a compressed or top-down block, or one too
// short for its rows.
std::optional<DibLayout> DibLayoutOf(const DibBlock& block);

// A copy of a block (laid out as given) made row by row: each row is copied and handed to
// rowFn(row, r) at once, r counted from the bottom,, so that it is changed while it is still in the cache. Everything else
// (header, table, padding, bytes after the rows) is copied as it is. Null when memory runs out.
template <typename RowFn>
DibBlock DibCopyRows(const DibBlock& block, const DibLayout& layout, RowFn rowFn)
{
    DibBlock out = DibBlock::Allocate(block.Size());
    if (!out)
        return out;
    const uint8_t* src = block.Data();
    uint8_t* dst = out.Data();
    const size_t rowsEnd = layout.bitsOffset + layout.stride * static_cast<size_t>(layout.height);
    std::memcpy(dst, src, layout.bitsOffset);
    std::memcpy(dst + rowsEnd, src + rowsEnd, block.Size() - rowsEnd);
    for (int32_t r = 0; r < layout.height; ++r) {
        uint8_t* row = layout.Row(dst, r);
        std::memcpy(row, layout.Row(src, r), layout.stride);
        rowFn(row, r);
    }
    return out;
}
