#pragma once
// The shape every colour operation shares: a copy of the picture whose true-colour rows, or whose
// 256 palette entries, are changed in place. A block that is neither comes back as a plain copy.

#include <cstdint>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"

// rowFn(first, end) over the blue-green-red bytes of each row of a true-colour copy, or
// entryFn(entry) over the table entries of a palette copy.
template <typename RowFn, typename EntryFn>
DibBlock RecolourRowsCopy(const DibBlock& block, RowFn rowFn, EntryFn entryFn)
{
    const auto layout = DibLayoutOf(block);
    if (!layout)
        return DibDuplicate(block);
    if (layout->IsPalette()) {
        DibBlock copy = DibDuplicate(block);
        if (!copy)
            return copy;
        uint8_t* entry = copy.Data() + kColourTableOffset;
        for (int i = 0; i < 256; ++i, entry += 4)
            entryFn(entry);
        return copy;
    }
    return DibCopyRows(block, *layout, [&](uint8_t* px, int32_t) { rowFn(px, px + layout->rowBytes); });
}

// pixelFn over every blue-green-red triple of a true-colour copy, or entryFn over the table
// entries of a palette copy.
template <typename PixelFn, typename EntryFn>
DibBlock RecolourCopy(const DibBlock& block, PixelFn pixelFn, EntryFn entryFn)
{
    return RecolourRowsCopy(
        block,
        [&](uint8_t* px, uint8_t* const end) {
            for (; px != end; px += 3)
                pixelFn(px);
        },
        entryFn);
}

template <typename Fn>
DibBlock RecolourCopy(const DibBlock& block, Fn fn)
{
    return RecolourCopy(block, fn, fn);
}
