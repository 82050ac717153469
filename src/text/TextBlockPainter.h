#pragma once
// Paints the glyphs of one text block with a QPainter: a horizontal block as lines turned about
// their top-left corner by the escapement, a vertical block one column at a time. The pen colour
// is the caller's; the painter's transform and font are restored on return.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

// A TAB either advances to the next stop of eight average character widths, or takes one
// character cell as any other single-byte character does.
enum class TabStops { Expanded, SingleCell };

// How the glyphs are inked: filled with the painter's pen colour, or only their outlines stroked
// with a pen of their own (the outline pass of 縁取り and 袋文字, drawn under the fill).
struct GlyphInk {
    std::optional<QPen> stroke;
};

// Lines lineHeight apart, the first one's cell top-left at topLeft; the whole block turned
// counter-clockwise by escapementTenths about that corner. A cell background, when given, is
// painted behind every line's characters.
void PaintHorizontalBlock(QPainter& painter, const QFont& font, const QStringList& lines, QPointF topLeft,
                          qreal lineHeight, int escapementTenths, TabStops tabs,
                          const std::optional<QColor>& cellBackground, const GlyphInk& ink = {});

// One column running down from reference (the column's top-right corner); its cells reach
// cellHeight to the left of it. Full-width characters stand upright, half-width ones are turned;
// with uprightRun (縦中横) a run of at most that many half-width digits or letters stands upright
// in one full cell, as it reads across, narrowed when it is wider than the cell.
void PaintVerticalColumn(QPainter& painter, const QFont& font, const QString& line, QPointF reference, qreal cellHeight,
                         TabStops tabs, const std::optional<QColor>& cellBackground, const GlyphInk& ink = {},
                         int uprightRun = 0);
