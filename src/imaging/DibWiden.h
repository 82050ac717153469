#pragma once
// Widening of 8-bit pictures with short tables and of 4- and 1-bit pictures to the palette form:
// a fresh standard header of the source's size, a 256-entry table and one byte per pixel.
// Each returns null when the block is null, is not an information-header block of the right bit
// count, the colour count n is out of range, the source's table or rows reach past its end, or
// memory runs out. None frees its argument.

#include <cstdint>

#include "imaging/DibBlock.h"

// Entries 0..n-1 copied (all four bytes), the rest zero; n at most 256.
DibBlock DibWidenPalette8(const DibBlock& block, uint32_t n);
// Entries 0..n-1 copied, n..254 zero, 255 white; n at most 255. Pixel x is the high nibble of
// byte x / 2 when x is even, the low nibble when odd.
DibBlock DibUnpack4To8(const DibBlock& block, uint32_t n);
// As DibUnpack4To8; pixel x is bit 7 - (x mod 8) of byte x / 8.
DibBlock DibUnpack1To8(const DibBlock& block, uint32_t n);
