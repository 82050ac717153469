#include "text/TextBlockPainter.h"

#include <QFontMetricsF>
#include <QPainter>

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

}  // namespace

void PaintHorizontalBlock(QPainter& painter, const QFont& font, const QStringList& lines, QPointF topLeft,
                          qreal lineHeight, int escapementTenths, TabStops tabs,
                          const std::optional<QColor>& cellBackground)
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
            painter.drawText(QPointF(x, baseline), segments[s]);
            x += width;
        }
    }
}

void PaintVerticalColumn(QPainter& painter, const QFont& font, const QString& line, QPointF reference,
                         qreal cellHeight, TabStops tabs, const std::optional<QColor>& cellBackground)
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
    for (const char32_t ch : line.toUcs4()) {
        if (ch == U'\t') {
            x = tabs == TabStops::Expanded ? NextTabStop(x, tabWidth) : x + AverageCellWidth(turnedMetrics);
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
            painter.drawText(QPointF(x + offset, turnedMetrics.ascent()), glyph);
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
            painter.drawText(QPointF(-glyphWidth / 2, uprightMetrics.ascent() - em / 2), glyph);
        }
        x += advance;
    }
}
