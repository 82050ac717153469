#pragma once
// The three ways a picture gets its mask: an 8-bit block of the picture's size, 255 where the
// picture is shown and 0 where it is transparent, table entry 0 black and entry 255 white.
// Each returns null for a null block, a block in neither the palette nor the true-colour form
// (1-, 4-, 16- or 32-bit blocks, short tables, rows outside the block) or when memory runs out.

#include "imaging/CRgn.h"
#include "imaging/DibBlock.h"

// Palette form: the one table entry nearest to white is transparent. True colour: exactly the
// pixels (255, 255, 255) are transparent.
DibBlock DibMaskFromWhite(const DibBlock& block);

// Palette form: with flag 1 the pixels of index are transparent, with any other flag none are.
// True colour: as DibMaskFromWhite.
DibBlock DibMaskFromIndex(const DibBlock& block, int flag, int index);

// Shown where the region holds the pixel; DIB row r (0 = bottom) is tested at y = height - r, so
// the region's first picture line is y = 1.
DibBlock DibMaskFromRegion(const DibBlock& block, const CRgn& region);

// True when block is in one of the two forms and the white rule hides none of its pixels (the
// mask DibMaskFromWhite would make is shown throughout), so no mask need be made.
bool DibWhiteRuleShowsAll(const DibBlock& block);

// True when block is an 8-bit block none of whose pixels is 0: a mask that hides nothing.
bool DibMaskShowsAll(const DibBlock& mask);

// A mask of the given size shown throughout (255), with the table DibMaskFromWhite gives a
// true-colour picture's mask; null when memory runs out.
DibBlock DibAllShownMask(int32_t width, int32_t height);
