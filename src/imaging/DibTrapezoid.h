#pragma once
// Trapezoid distortion: one edge of the picture (or its mask, with the same arguments) is
// narrowed to about rate % of its length, centred; everything outside the trapezoid becomes 0
// (black, or transparent in a mask).

#include <optional>

#include "imaging/DibBlock.h"
#include "imaging/EnumFromNumber.h"

// The edge narrowed; the numbers are the ones stored and given on the command line.
enum class TrapezoidEdge { Top = 1, Bottom = 2, Left = 3, Right = 4 };

constexpr std::optional<TrapezoidEdge> TrapezoidEdgeFromNumber(int number)
{
    return EnumFromNumber(number, TrapezoidEdge::Top, TrapezoidEdge::Right);
}

// rate: 1 to 99 percent. Null for another rate, or when memory runs out; an unchanged copy for a
// block of neither pixel form.
DibBlock DibTrapezoid(const DibBlock& block, int rate, TrapezoidEdge edge);
