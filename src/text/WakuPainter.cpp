/*
 * Paints a bevelled box from four solid bands, an optional interior fill and an outline. WakuDraw
 * grows the outer rectangle from the inner one and WakuDrawCell shrinks the inner from the outer;
 * both take their shades from ComputeWakuShades and leave the painting to PaintBox, which restores
 * the painter's state.
 */
#include "text/WakuPainter.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace {

constexpr int kLiftBelow = 150;

QColor ShadeColor(const uint8_t (&shade)[3])
{
    return QColor(shade[0], shade[1], shade[2]);
}

void Band(QPainter& painter, const QColor& color, std::initializer_list<QPoint> corners)
{
    // The pen draws the polygon's edge in the fill colour; width 0 makes it cosmetic, one pixel at
    // any painter scale.
    painter.setPen(QPen(color, 0));
    painter.setBrush(color);
    painter.drawPolygon(QPolygon(QList<QPoint>(corners)), Qt::OddEvenFill);
}

// MoveTo/LineTo strokes end one pixel short of their end point; these spans are exactly the
// pixels they set.
void Outline(QPainter& painter, const RECT& o, const QColor& color)
{
    // The column at right and the row at bottom are themselves painted, one pixel beyond the
    // half-open rectangle. The four corner pixels belong to none of the spans.
    painter.fillRect(o.left + 1, o.top, o.right - o.left - 1, 1, color);
    painter.fillRect(o.right, o.top + 1, 1, o.bottom - o.top - 1, color);
    painter.fillRect(o.left + 1, o.bottom, o.right - o.left - 1, 1, color);
    painter.fillRect(o.left, o.top + 1, 1, o.bottom - o.top - 1, color);
}

void PaintBox(QPainter& painter, const CWaku& waku, const RECT& inner, const RECT& outer, const WakuShades& shades,
              bool fillInteriorWithBevels)
{
    if (waku.m_nType == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor base(waku.m_byRed, waku.m_byGreen, waku.m_byBlue);
    const RECT& i = inner;
    const RECT& o = outer;
    if (waku.m_nBevelWidth != 0) {
        // Any type other than 0 and raised gets the sunken shading.
        const bool raised = waku.m_nType == CWaku::kRaised;
        const QColor upper = ShadeColor(raised ? shades.light : shades.dark);
        const QColor lower = ShadeColor(raised ? shades.dark : shades.light);
        Band(painter, upper, {{o.left, o.top}, {i.left, i.top}, {i.right, i.top}, {o.right, o.top}});
        Band(painter, upper, {{o.left, o.top}, {o.left, o.bottom}, {i.left, i.bottom}, {i.left, i.top}});
        Band(painter, lower, {{i.left, i.bottom}, {o.left, o.bottom}, {o.right, o.bottom}, {i.right, i.bottom}});
        Band(painter, lower, {{i.right, i.top}, {i.right, i.bottom}, {o.right, o.bottom}, {o.right, o.top}});
        // Filled after the bands, because their pens also cover the inner edge: the fill takes
        // back the left column and top row, while the right and bottom edges keep the lower shade.
        if (fillInteriorWithBevels)
            painter.fillRect(i.left, i.top, i.right - i.left, i.bottom - i.top, base);
        Outline(painter, o, waku.m_nType == CWaku::kSunken ? Qt::white : Qt::black);
    } else {
        // Without a bevel the interior is filled whatever the flag says, and there is no outline.
        painter.fillRect(i.left, i.top, i.right - i.left, i.bottom - i.top, base);
    }
    painter.restore();
}

}  // namespace

WakuShades ComputeWakuShades(const CWaku& waku, int darkPercent, int lightPercent)
{
    const int base[3] = {waku.m_byRed, waku.m_byGreen, waku.m_byBlue};
    WakuShades shades{};
    for (int c = 0; c < 3; ++c) {
        shades.dark[c] = static_cast<uint8_t>(base[c] * darkPercent / 100);
        shades.light[c] = static_cast<uint8_t>(std::min(base[c] * lightPercent / 100, 255));
    }
    // Taken before the lift. Base (200, 100, 40) at 125 percent gives (250, 125, 50), lifted to
    // (250, 250, 250); base (40, 20, 0) gives (50, 25, 0) and ends as (50, 50, 50).
    const uint8_t brightest = std::max({shades.light[0], shades.light[1], shades.light[2]});
    for (uint8_t& component : shades.light) {
        if (component < kLiftBelow)
            component = brightest;
    }
    return shades;
}

void WakuDraw(QPainter& painter, const CWaku& waku, RECT inner)
{
    const int w = waku.m_nBevelWidth;
    const RECT outer{inner.left - w, inner.top - w, inner.right + w, inner.bottom + w};
    PaintBox(painter, waku, inner, outer, ComputeWakuShades(waku, 70, 125), true);
}

void WakuDrawCell(QPainter& painter, const CWaku& waku, int left, int top, int right, int bottom)
{
    const int w = waku.m_nBevelWidth;
    const RECT outer{left, top, right, bottom};
    const RECT inner{left + w, top + w, right - w, bottom - w};
    // The shades are used as computed: a true-colour target holds every colour exactly.
    PaintBox(painter, waku, inner, outer, ComputeWakuShades(waku, 50, 150), false);
}
