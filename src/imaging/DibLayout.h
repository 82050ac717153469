#pragma once
// Where the pixels of a block lie, checked against the bytes actually there. Every pixel
// routine asks for a layout first and touches nothing outside what it describes, so a
// truncated or foreign block is left alone instead of being read past its end.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "imaging/DibBlock.h"

enum class DibForm {
    Palette,     // 8 bits, information header, 256-entry table at byte 40
    TrueColour,  // 24 bits, colour count 0
};

struct DibLayout {
    DibForm form = DibForm::TrueColour;
    int32_t width = 0;
    int32_t height = 0;
    size_t bytesPerPixel = 3;
    size_t rowBytes = 0;    // pixel bytes of one row, without padding
    size_t stride = 0;      // stored length of one row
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
