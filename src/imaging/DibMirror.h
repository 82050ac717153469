#pragma once
// Mirroring of a picture or a mask. Each returns a new block of the same size (row padding
// kept where it was), an unchanged copy for a block that is neither palette form nor true
// colour, and null when memory runs out.

#include "imaging/DibBlock.h"

// Each row reversed.
DibBlock DibMirrorLR(const DibBlock& block);
// The rows in reverse order.
DibBlock DibMirrorUD(const DibBlock& block);
