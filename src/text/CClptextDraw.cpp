// Drawing a text block on the screen, the printer and into the text bitmap: the same shadow
// and text passes everywhere, with the rectangle, font and column placement of each target.

#include <QPainter>

#include "model/ShiftJis.h"
#include "text/CClptext.h"
#include "text/WakuPainter.h"

namespace {

const QColor kSelectionFrameColor(128, 0, 0);

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

RECT OffsetBy(const RECT& rect, POINT offset)
{
    return {rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
}

// The one-pixel outline FrameRect paints just inside the rectangle; one device pixel under a
// zoomed painter too, so that it neither thickens nor vanishes.
void FrameRect(QPainter& painter, const RECT& rect, const QColor& color)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return;
    if (painter.worldTransform().type() > QTransform::TxTranslate) {
        const QRect device = painter.worldTransform().mapRect(QRectF(rect.left, rect.top, width, height)).toRect();
        painter.save();
        painter.resetTransform();
        FrameRect(painter,
                  {device.left(), device.top(), device.left() + device.width(), device.top() + device.height()}, color);
        painter.restore();
        return;
    }
    painter.fillRect(rect.left, rect.top, width, 1, color);
    painter.fillRect(rect.left, rect.bottom - 1, width, 1, color);
    painter.fillRect(rect.left, rect.top, 1, height, color);
    painter.fillRect(rect.right - 1, rect.top, 1, height, color);
}

// The painter's pen, brush, font and background come back as they were.
class SavedPainter {
public:
    explicit SavedPainter(QPainter& painter) : m_painter(painter) { m_painter.save(); }
    ~SavedPainter() { m_painter.restore(); }
    SavedPainter(const SavedPainter&) = delete;
    SavedPainter& operator=(const SavedPainter&) = delete;

private:
    QPainter& m_painter;
};

LOGFONT ScaledFont(const LOGFONT& lf, float xScale, float yScale)
{
    LOGFONT scaled = lf;
    scaled.lfHeight = static_cast<int32_t>(lf.lfHeight * yScale);
    scaled.lfWidth = static_cast<int32_t>(lf.lfWidth * xScale);
    return scaled;
}

}  // namespace

QString CClptext::TextForScreen() const
{
    return QString::fromStdString(ShiftJisToUtf8Lossy(m_hShown));
}

void CClptext::DrawBlock(QPainter& painter, const DrawTarget& target, const RECT& rect, COLORREF color,
                         const GlyphInk& ink, bool withBackground) const
{
    painter.setPen(ToQColor(color));
    const std::optional<QColor> cellBackground =
        m_bOpaque != 0 && withBackground ? std::optional<QColor>(ToQColor(m_crBack)) : std::nullopt;
    const QStringList lines = TextForScreen().split(QLatin1Char('\n'));

    if (!IsVertical()) {
        QStringList shown;
        shown.reserve(lines.size());
        for (QString line : lines)
            shown << line.remove(QLatin1Char('\r'));
        PaintHorizontalBlock(painter, target.font, shown, QPointF(rect.left, rect.top), target.lineHeight,
                             m_lf.lfEscapement, TabStops::Expanded, cellBackground, ink);
        return;
    }

    for (qsizetype k = 0; k < lines.size(); ++k) {
        // A CR inside a column is a blank, never a column break.
        QString line = lines[k];
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        int x = rect.right - static_cast<int>(k) * target.columnPitch;
        if (target.printerXScale) {
            const float xs = *target.printerXScale;
            const int shiftedRight = rect.right + static_cast<int>(target.columnPitch * xs);
            x = shiftedRight - static_cast<int>(target.columnPitch * static_cast<float>(k + 1) * xs);
        }
        PaintVerticalColumn(painter, target.font, line, QPointF(x, rect.top), target.lineHeight, target.verticalTabs,
                            cellBackground, ink, m_extras.uprightRun);
    }
}

std::optional<QPen> CClptext::OutlinePen(qreal characterHeight) const
{
    if (m_extras.outline == TextOutline::None)
        return std::nullopt;
    const qreal width = characterHeight * m_extras.outlinePermille / 1000.0;
    // Under the fill only the outer half of an edge's stroke shows, so it is twice as wide.
    const qreal stroke = m_extras.outline == TextOutline::Edged ? 2 * width : width;
    QPen pen(QColor(m_extras.outlineRed, m_extras.outlineGreen, m_extras.outlineBlue));
    pen.setWidthF(stroke);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void CClptext::DrawPasses(QPainter& painter, const DrawTarget& target, RECT* shadowRect) const
{
    if (m_bShadow == 1) {
        const RECT shadow = OffsetBy(target.rect, target.shadowOffset);
        if (shadowRect != nullptr)
            *shadowRect = shadow;
        DrawBlock(painter, target, shadow, m_crShadow, {}, true);
    }
    // The outline lies under the characters' fill, and the cell background under the outline.
    const std::optional<QPen> outline = OutlinePen(target.lineHeight);
    if (outline)
        DrawBlock(painter, target, target.rect, m_crText, GlyphInk{outline}, true);
    if (m_extras.outline != TextOutline::Hollow)
        DrawBlock(painter, target, target.rect, m_crText, {}, !outline);
}

void CClptext::Draw(QPainter& painter, int nFrameStyle)
{
    SavedPainter saved(painter);
    WakuDraw(painter, *m_pWaku, m_rcFrame);
    const DrawTarget target{*m_pFont,
                            m_rcText,
                            m_lf.lfHeight,
                            m_lf.lfWidth != 0 ? m_lf.lfWidth : m_lf.lfHeight,
                            ShadowOffset(m_nShadowAngle, m_nShadowDist),
                            TabStops::Expanded,
                            std::nullopt};
    DrawPasses(painter, target, &m_rcShadow);
    if (nFrameStyle == kFrameSelected)
        FrameRect(painter, m_rcFrame, kSelectionFrameColor);
}

void CClptext::Print(QPainter& painter, int /*nFrameStyle*/, float xScale, float yScale)
{
    SavedPainter saved(painter);
    // A vertical block takes a turned font of its own here even though m_lf already has the
    // vertical escapement: the column painter turns the glyphs either way.
    const LOGFONT scaled = ScaledFont(m_lf, xScale, yScale);
    const RECT rect{static_cast<int32_t>(m_rcText.left * xScale), static_cast<int32_t>(m_rcText.top * yScale),
                    static_cast<int32_t>(m_rcText.right * xScale), static_cast<int32_t>(m_rcText.bottom * yScale)};
    const DrawTarget target{RealizeFont(scaled),
                            rect,
                            scaled.lfHeight,
                            m_lf.lfWidth != 0 ? m_lf.lfWidth : m_lf.lfHeight,
                            ShadowOffset(m_nShadowAngle, m_nShadowDist, xScale, yScale),
                            TabStops::Expanded,
                            xScale};
    DrawPasses(painter, target, nullptr);
}

void CClptext::DrawToBitmap(QPainter& painter)
{
    SavedPainter saved(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Every text pixel must come out as pure ink: no smoothed edges.
    const DrawTarget target{RealizeFont(m_lf, GlyphEdges::Aliased),
                            m_rcRender,
                            m_lf.lfHeight,
                            m_lf.lfWidth != 0 ? m_lf.lfWidth : m_lf.lfHeight,
                            ShadowOffset(m_nShadowAngle, m_nShadowDist),
                            TabStops::SingleCell,
                            std::nullopt};
    DrawPasses(painter, target, nullptr);
}
