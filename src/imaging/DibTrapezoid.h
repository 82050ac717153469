#pragma once
// Trapezoid distortion: one edge of the picture (or its mask, with the same arguments) is
// narrowed to about rate % of its length, centred; everything outside the trapezoid becomes 0
// (black, or transparent in a mask).

#include "imaging/DibBlock.h"

enum class TrapezoidEdge { Top = 1, Bottom = 2, Left = 3, Right = 4 };

// rate: 1 to 99 percent; edge: 1 top, 2 bottom, 3 left, 4 right. Null for another edge or rate,
// or when memory runs out; an unchanged copy for a block of neither pixel form.
DibBlock DibTrapezoid(const DibBlock& block, int rate, int edge);
