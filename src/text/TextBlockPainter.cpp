#include "text/TextBlockPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "text/VerticalForms.h"

namespace {

constexpr int kTabColumns = 8;

class PainterState {
public:
    explicit PainterState(QPainter& painter) : m_painter(painter) { m_painter.save(); }
    ~PainterState() { m_painter.restore(); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter& m_painter;
};

qreal NextTabStop(qreal x, qreal tabWidth)
{
    if (tabWidth <= 0)
        return x;
    return (std::floor(x / tabWidth) + 1) * tabWidth;
}

qreal AverageCellWidth(const QFontMetricsF& metrics)
{
    return metrics.averageCharWidth();
}

// The horizontal scale a width-stretched font applies; upright glyphs of a vertical column take
// it along the column, as the turned font of a vertical face does.
qreal StretchFactor(const QFont& font)
{
    const int stretch = font.stretch();
    return stretch > 0 ? stretch / 100.0 : 1.0;
}

// The glyphs of text at baseline point in the painter's font, filled or outlined.
void Ink(QPainter& painter, QPointF point, const QString& text, const GlyphInk& ink)
{
    if (!ink.stroke) {
        painter.drawText(point, text);
        return;
    }
    QPainterPath outline;
    outline.addText(point, painter.font(), text);
    painter.strokePath(outline, *ink.stroke);
}

bool TakesUprightRun(char32_t ch)
{
    return (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z');
}

// How many characters from start form a run that 縦中横 sets upright; 0 when none does.
qsizetype UprightRunAt(const QList<uint>& chars, qsizetype start, int uprightRun)
{
    if (uprightRun <= 0 || !TakesUprightRun(chars[start]))
        return 0;
    qsizetype end = start;
    while (end < chars.size() && TakesUprightRun(chars[end]))
        ++end;
    const qsizetype length = end - start;
    // Only a run that starts here counts: the middle of a long run stays turned.
    if (start > 0 && TakesUprightRun(chars[start - 1]))
        return 0;
    return length <= uprightRun ? length : 0;
}

}  // namespace

void PaintHorizontalBlock(QPainter& painter, const QFont& font, const QStringList& lines, QPointF topLeft,
                          qreal lineHeight, int escapementTenths, TabStops tabs,
                          const std::optional<QColor>& cellBackground, const GlyphInk& ink)
{
    PainterState state(painter);
    painter.setFont(font);
    painter.translate(topLeft);
    if (escapementTenths != 0)
        painter.rotate(-escapementTenths / 10.0);

    const QFontMetricsF metrics(font, painter.device());
    const qreal tabWidth = kTabColumns * AverageCellWidth(metrics);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const qreal top = k * lineHeight;
        const qreal baseline = top + metrics.ascent();
        qreal x = 0;
        const QStringList segments = lines[k].split(QLatin1Char('\t'));
        for (qsizetype s = 0; s < segments.size(); ++s) {
            if (s > 0)
                x = tabs == TabStops::Expanded ? NextTabStop(x, tabWidth) : x + AverageCellWidth(metrics);
            const qreal width = metrics.horizontalAdvance(segments[s]);
            if (cellBackground && width > 0)
                painter.fillRect(QRectF(x, top, width, lineHeight), *cellBackground);
            Ink(painter, QPointF(x, baseline), segments[s], ink);
            x += width;
        }
    }
}

void PaintVerticalColumn(QPainter& painter, const QFont& font, const QString& line, QPointF reference, qreal cellHeight,
                         TabStops tabs, const std::optional<QColor>& cellBackground, const GlyphInk& ink,
                         int uprightRun)
{
    PainterState state(painter);
    // Work in the column's own frame: x runs down the column, y runs to the left across it,
    // so turned characters are simply drawn as horizontal text.
    painter.translate(reference);
    painter.rotate(90);

    QFont upright = font;
    upright.setStretch(QFont::Unstretched);
    const QFontMetricsF turnedMetrics(font, painter.device());
    const QFontMetricsF uprightMetrics(upright, painter.device());
    const qreal stretch = StretchFactor(font);
    const qreal em = uprightMetrics.ascent() + uprightMetrics.descent();
    const qreal fullAdvance = font.pixelSize() > 0 ? font.pixelSize() * stretch : em * stretch;
    const qreal tabWidth = kTabColumns * AverageCellWidth(turnedMetrics);

    qreal x = 0;
    const QList<uint> chars = line.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        if (ch == U'\t') {
            x = tabs == TabStops::Expanded ? NextTabStop(x, tabWidth) : x + AverageCellWidth(turnedMetrics);
            continue;
        }
        if (const qsizetype run = UprightRunAt(chars, i, uprightRun)) {
            if (cellBackground)
                painter.fillRect(QRectF(x, 0, fullAdvance, cellHeight), *cellBackground);
            const QString across = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + i), run);
            PainterState cell(painter);
            painter.translate(x + fullAdvance / 2, cellHeight / 2);
            painter.rotate(-90);
            // Upright now, the cell's centre at the origin; a run wider than the cell is narrowed.
            const qreal width = uprightMetrics.horizontalAdvance(across);
            if (width > cellHeight && width > 0)
                painter.scale(cellHeight / width, 1);
            painter.setFont(upright);
            Ink(painter, QPointF(-width / 2, uprightMetrics.ascent() - em / 2), across, ink);
            x += fullAdvance;
            i += run - 1;
            continue;
        }
        const QString glyph = QString::fromUcs4(&ch, 1);
        const VerticalForm form = VerticalFormOf(ch);
        const qreal advance = IsHalfWidth(ch) ? turnedMetrics.horizontalAdvance(glyph) : fullAdvance;
        if (cellBackground)
            painter.fillRect(QRectF(x, 0, advance, cellHeight), *cellBackground);

        if (form == VerticalForm::Turned) {
            painter.setFont(font);
            // Centre a full-width turned glyph across the column like its upright neighbours.
            const qreal glyphWidth = turnedMetrics.horizontalAdvance(glyph);
            const qreal offset = IsHalfWidth(ch) ? 0 : (advance - glyphWidth) / 2;
            Ink(painter, QPointF(x + offset, turnedMetrics.ascent()), glyph, ink);
        } else {
            PainterState cell(painter);
            painter.translate(x + advance / 2, cellHeight / 2);
            painter.scale(stretch, 1);
            painter.rotate(-90);
            // Now upright again, with the cell's centre at the origin.
            if (form == VerticalForm::UpperRight)
                painter.translate(kUpperRightShift * em, -kUpperRightShift * em);
            else if (form == VerticalForm::SmallKana)
                painter.translate(kSmallKanaShiftX * em, -kSmallKanaShiftY * em);
            painter.setFont(upright);
            const qreal glyphWidth = uprightMetrics.horizontalAdvance(glyph);
            Ink(painter, QPointF(-glyphWidth / 2, uprightMetrics.ascent() - em / 2), glyph, ink);
        }
        x += advance;
    }
}
