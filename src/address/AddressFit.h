#pragma once
// Fitting text into the room it has: a run too long for its line is first compressed along the
// line (down to kMinSqueeze), then set smaller. Address lines may also take several columns (or
// lines), broken only between their units, at the best places a reader accepts; when they still
// do not fit, the whole block is condensed alike, and only below that set smaller.

#include <functional>
#include <vector>

#include "address/AddressCells.h"

inline constexpr double kMinSqueeze = 0.75;

struct RunFit {
    double size = 0;
    double squeeze = 1;
};

// A run of lengthEm ems set at `nominal` into availableMm.
RunFit FitRun(double lengthEm, double availableMm, double nominal);

// How many lines of `size`, pitchFactor sizes apart, fit across `room` (at least one).
int LinesThatFit(double room, double size, double pitchFactor);

// One column (or line) of a wrapped address.
struct WrappedLine {
    CellRun cells;
    double indentEm = 0;  // how much later than the first column it starts
    double squeeze = 1;
};

struct WrappedText {
    double size = 0;
    std::vector<WrappedLine> lines;
    bool fits = true;  // false: squeezed beyond what can be read, as a last resort
};

struct WrapRoom {
    double lengthMm = 0;  // along each column, before its indent
    double continuationIndentEm = 0;  // a line carried over to another column
    double nextLineIndentEm = 0;  // the next address line (building and room)
    // How many columns fit across at a size.
    std::function<int(double size)> columnsAt;
};

using UnitLine = std::vector<LineUnit>;

// Each address line (a list of units) starts a new column; a line breaks into more columns only
// between units, at the most acceptable breaks; every column of the block shares one squeeze,
// and the size shrinks in steps until everything fits the columns there is room for.
WrappedText WrapAddressLines(const std::vector<UnitLine>& lines, double nominal, const WrapRoom& room);
