#pragma once
// Queries on a DIB's bytes (a pointer to the first header byte). They accept the 40-byte
// information header and the 12-byte core header; a block has an information header exactly
// when its first 32-bit word is 40. Callers guarantee the header bytes are present.

#include <cstddef>
#include <cstdint>

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCoreHeaderSize = 12;
// Header plus a 256-entry table: the prefix of every 8-bit block we create.
constexpr size_t kPaletteDibPrefix = 1064;

// n rounded up to the next multiple of 4: the stored length of a pixel row of n bytes.
constexpr size_t DibRowStride(size_t n)
{
    return (n + 3) & ~size_t{3};
}

bool DibHasInfoHeader(const uint8_t* dib);
int32_t DibGetWidth(const uint8_t* dib);
int32_t DibGetHeight(const uint8_t* dib);
uint16_t DibGetBitCount(const uint8_t* dib);
uint32_t DibGetColorCount(const uint8_t* dib);
uint16_t DibGetPaletteBytes(const uint8_t* dib);
uint32_t DibGetCompression(const uint8_t* dib);
// Offset of the first (bottom) pixel row from the block start, by the colour-table rule.
size_t DibGetBitsOffset(const uint8_t* dib);
uint8_t* DibGetBits(uint8_t* dib);
const uint8_t* DibGetBits(const uint8_t* dib);
