#pragma once
// The logical palette of a block's colour table.

#include "imaging/CPalette.h"
#include "imaging/DibBlock.h"

// 1 when a palette of the block's colour table (colour count's low 16 bits entries, flags 0) was
// made into palette; 0 when the block is null, has colour count 0, has a table longer than a
// palette holds, or its table does not lie inside the block. A true-colour block therefore yields
// no palette, which callers accept together with colour count 0.
int DibCreatePalette(const DibBlock& block, CPalette& palette);
