/*
 * Turns a line of text into cells and sets those cells along a column or a row. PlainCells splits
 * the text into one cell per character with its advance in ems, LengthEm adds the advances up, and
 * PlaceRun scales them to millimetres and appends a glyph for each cell that isn't blank.
 */
#include "address/AddressCells.h"

#include "address/AddressText.h"

char32_t FullWidthForm(char32_t ch)
{
    if (ch == U' ')
        return U'\u3000';
    // The printable ASCII range maps by a constant offset: 'A' (0x41) becomes 0xFF21. The space
    // lies outside that range, hence its own case above.
    if (ch > U' ' && ch < 0x7F)
        return ch - 0x21 + 0xFF01;
    return ch;
}

CellRun PlainCells(std::u32string_view text, AddressDirection direction)
{
    const bool vertical = direction == AddressDirection::Vertical;
    const GlyphFlow flow = vertical ? GlyphFlow::Vertical : GlyphFlow::Horizontal;
    CellRun cells;
    cells.reserve(text.size());
    for (char32_t ch : FullWidthKana(text)) {
        // Widened before the cell is made, so the advance is measured on the character actually
        // drawn.
        if (vertical)
            ch = FullWidthForm(ch);
        cells.push_back({std::u32string(1, ch), CellAdvanceEm(ch, !vertical), flow});
    }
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
                const RunStyle& style, AddressPart part, std::vector<AddressGlyph>& out)
{
    const double across = style.size * style.acrossScale;
    for (const LayoutCell& cell : cells) {
        const double advance = cell.advance * style.size * style.squeeze;
        const bool blank = cell.text.size() == 1 && IsWhiteSpaceChar(cell.text[0]);
        if (!blank) {
            const RectMm rect = direction == AddressDirection::Vertical
                                    ? RectMm{acrossCentre - across / 2, along, across, advance}
                                    : RectMm{along, acrossCentre - across / 2, advance, across};
            out.push_back({cell.text, rect, style.size, cell.flow, part});
        }
        // Tracking follows the last cell too, so the returned end includes one trailing gap.
        along += advance + style.trackingMm;
    }
    return along;
}
