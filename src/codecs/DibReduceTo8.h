#pragma once
// Reduces a true-colour picture to the palette form by popularity over 4096 colour buckets of
// 16 x 16 x 16 levels: the busiest buckets (up to 236) get the mean colour of their pixels as an
// entry, entries 236..255 hold fixed system colours, and every other bucket takes the entry
// nearest to its own mean colour.

#include "imaging/DibBlock.h"

// A 24-bit block in, a new 8-bit block (standard header, 256-entry table) out; null for a null or
// malformed block, another bit count, or when memory runs out.
DibBlock DibReduceTo8(const DibBlock& block);
