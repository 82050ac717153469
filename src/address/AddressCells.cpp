#include "address/AddressCells.h"

#include "address/AddressText.h"

CellRun PlainCells(std::u32string_view text, AddressDirection direction)
{
    const GlyphFlow flow = direction == AddressDirection::Vertical ? GlyphFlow::Vertical : GlyphFlow::Horizontal;
    CellRun cells;
    cells.reserve(text.size());
    for (const char32_t ch : text)
        cells.push_back({std::u32string(1, ch), IsHalfWidthChar(ch) ? 0.5 : 1.0, flow});
    return cells;
}

double LengthEm(const CellRun& cells)
{
    double length = 0;
    for (const LayoutCell& cell : cells)
        length += cell.advance;
    return length;
}

double PlaceRun(const CellRun& cells, AddressDirection direction, double along, double acrossCentre,
                double size, double squeeze, AddressPart part, std::vector<AddressGlyph>& out)
{
    for (const LayoutCell& cell : cells) {
        const double advance = cell.advance * size * squeeze;
        const bool blank = cell.text.size() == 1 && IsWhiteSpaceChar(cell.text[0]);
        if (!blank) {
            const RectMm rect = direction == AddressDirection::Vertical
                                    ? RectMm{acrossCentre - size / 2, along, size, advance}
                                    : RectMm{along, acrossCentre - size / 2, advance, size};
            out.push_back({cell.text, rect, size, cell.flow, part});
        }
        along += advance;
    }
    return along;
}
