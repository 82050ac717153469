#pragma once
// The cells a line of the address side is made of, before it is placed: each knows its text, how
// far it advances along the line (in ems of the line's size) and how it stands. Runs of cells are
// placed along a line: down a column when vertical, to the right when horizontal.

#include <string>
#include <string_view>
#include <vector>

#include "address/AddressLayout.h"

struct LayoutCell {
    std::u32string text;
    double advance = 1.0;  // in ems
    GlyphFlow flow = GlyphFlow::Horizontal;
};

using CellRun = std::vector<LayoutCell>;

// One cell per character, never converted: half-width characters take half a cell.
CellRun PlainCells(std::u32string_view text, AddressDirection direction);

double LengthEm(const CellRun& cells);

// Places the run from `along` (the first cell's top in a column, its left on a line), centred
// across at acrossCentre; cells are squeezed along the line by `squeeze`. Returns where the run
// ends along the line. White space advances without a glyph.
double PlaceRun(const CellRun& cells, AddressDirection direction, double along, double acrossCentre,
                double size, double squeeze, AddressPart part, std::vector<AddressGlyph>& out);
