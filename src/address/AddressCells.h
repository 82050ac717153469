#pragma once
// The cells a line of the address side is made of, before it is placed: each knows its text, how
// far it advances along the line (in ems of the line's size) and how it stands. Runs of cells are
// placed along a line: down a column when vertical, to the right when horizontal.

#include <string>
#include <string_view>
#include <vector>

#include "address/AddressLayoutTypes.h"

struct LayoutCell {
    std::u32string text;
    double advance = 1.0;  // in ems
    GlyphFlow flow = GlyphFlow::Horizontal;
};

using CellRun = std::vector<LayoutCell>;

// How good a place a line break before a unit is, worst first; Never keeps the unit on the
// column of the one before it.
enum class BreakPreference { Never, BetweenKanji, ScriptBoundary, BeforeBuilding, AtSpace };

// The pieces an address line is broken between: a word, a block number with its letters and
// units, a single character or a space the user typed.
struct LineUnit {
    CellRun cells;
    BreakPreference before = BreakPreference::BetweenKanji;
    bool space = false;
};

// One cell per character: half-width characters take half a cell. Vertical text sets ASCII
// upright in its full-width form (a space as a full-width space), as print services set Latin
// in vertical names.
CellRun PlainCells(std::u32string_view text, AddressDirection direction);

// An ASCII character in its full-width form (a space as U+3000); others as they are.
char32_t FullWidthForm(char32_t ch);

double LengthEm(const CellRun& cells);

// How a run is set: its size; squeezed along the line; trackingMm added after each cell;
// condensed across the line (長体 in vertical text, 平体 in horizontal).
struct RunStyle {
    double size = 0;
    double squeeze = 1;
    double trackingMm = 0;
    double acrossScale = 1;
};

// Places the run from `along` (the first cell's top in a column, its left on a line), centred
// across at acrossCentre. Returns where the run ends along the line. White space advances
// without a glyph.
double PlaceRun(const CellRun& cells, AddressDirection direction, double along, double acrossCentre,
                const RunStyle& style, AddressPart part, std::vector<AddressGlyph>& out);
