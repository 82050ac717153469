#pragma once
// Constructors of new DIB blocks and whole-block copies. Each returns a new block or null
// (null argument, size over the cap, or memory exhausted); none frees its argument.

#include <array>
#include <cstdint>

#include "imaging/DibBlock.h"

// Writes the 40-byte header of every block we create: bottom-up, one plane, no compression,
// all other fields zero.
void DibWriteStandardHeader(uint8_t* dib, int32_t width, int32_t height, uint16_t bitCount);

// The byte length of a created block: header, table, padded rows. 0 when it would exceed the cap.
size_t DibCreatedSize(uint32_t width, uint32_t height, uint16_t bitCount, size_t tableBytes);

DibBlock DibDuplicate(const DibBlock& block);
// Width and height are taken as 16-bit unsigned values.
DibBlock DibNew24(uint32_t width, uint32_t height);
DibBlock DibNewLike8(const DibBlock& like, int32_t width, int32_t height);
DibBlock DibNewLike24(const DibBlock& like, int32_t width, int32_t height);

// A palette entry as the platform lays it out: red, green, blue, flags.
struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
};
using PaletteEntries = std::array<PaletteEntry, 256>;
DibBlock DibNew8FromEntries(int32_t width, int32_t height, const PaletteEntries& entries);

// 24-bit copy of a palette-form block: each index looked up in the four-byte table at byte 40.
// Null for any other block, and for one wider or taller than 65535 pixels.
DibBlock DibExpand8To24(const DibBlock& block);
