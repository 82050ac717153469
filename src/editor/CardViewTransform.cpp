/*
 * Converts points, sizes and regions between card units and viewport pixels from a percentage and
 * a scroll offset counted in zoomed pixels. At 100 % the point and region conversions are plain
 * integer shifts; at other zooms they go through doubles, with the rounding chosen for each use.
 * Points go to one pixel or unit, while areas are rounded outwards so that nothing touched is left
 * out.
 */
#include "editor/CardViewTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Must stay ascending, as NextPercent searches it by halves.
constexpr std::array kZoomSteps = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400, 600, 800};

int Floor(double value)
{
    // A plain cast rounds towards zero and would put -0.5 in unit 0 instead of -1, giving wrong
    // units left of or above the origin.
    return static_cast<int>(std::floor(value));
}
int Ceil(double value)
{
    return static_cast<int>(std::ceil(value));
}

}  // namespace

CardViewTransform::CardViewTransform(int percent, QPoint scroll)
    : m_percent(std::clamp(percent, kMinPercent, kMaxPercent)), m_scroll(scroll)
{}

QPoint CardViewTransform::ToCard(QPoint viewportPoint) const
{
    if (IsFullSize())
        return viewportPoint + m_scroll;
    // The unit under the pixel's centre, so that a click maps to the unit it visibly hits.
    const double scale = m_percent / 100.0;
    const QPoint pixel = viewportPoint + m_scroll;
    // At 200 % pixels 10 and 11 give 5.25 and 5.75, both unit 5; ToViewport sends unit 5 to pixel
    // 11, which comes back as 5.
    return {Floor((pixel.x() + 0.5) / scale), Floor((pixel.y() + 0.5) / scale)};
}

QPoint CardViewTransform::ToViewport(QPoint cardPoint) const
{
    if (IsFullSize())
        return cardPoint - m_scroll;
    // The pixel holding the unit's centre: ToCard gives the unit back at every zoom of 100 % or more.
    const double scale = m_percent / 100.0;
    return QPoint(Floor((cardPoint.x() + 0.5) * scale), Floor((cardPoint.y() + 0.5) * scale)) - m_scroll;
}

QTransform CardViewTransform::PainterTransform() const
{
    const double scale = m_percent / 100.0;
    // Qt applies the scale to a point first and the shift second, so the scroll is not itself
    // zoomed.
    return QTransform::fromTranslate(-m_scroll.x(), -m_scroll.y()).scale(scale, scale);
}

QSize CardViewTransform::Zoomed(QSize cardSize) const
{
    // Rounds up in integers so a partly covered last pixel counts: 101 units at 33 % are 33.33
    // pixels and give 34.
    return {(cardSize.width() * m_percent + kFullSize - 1) / kFullSize,
            (cardSize.height() * m_percent + kFullSize - 1) / kFullSize};
}

QRectF CardViewTransform::ToViewportF(const QRect& cardRect) const
{
    const double scale = m_percent / 100.0;
    return QRectF(cardRect.x() * scale - m_scroll.x(), cardRect.y() * scale - m_scroll.y(), cardRect.width() * scale,
                  cardRect.height() * scale);
}

QRegion CardViewTransform::RepaintArea(const QRegion& region, const QRect& limit) const
{
    const QRegion within = region.intersected(limit);
    if (IsFullSize())
        return within.translated(-m_scroll);
    const QRectF bounds = ToViewportF(limit);
    // QRect's corner points are inclusive, hence the - 1: a right edge at 151.5 makes 150 the last
    // whole pixel.
    const QRect inside(QPoint(Ceil(bounds.left()), Ceil(bounds.top())),
                       QPoint(Floor(bounds.right()) - 1, Floor(bounds.bottom()) - 1));
    QRegion area;
    for (const QRect& rect : within)
        area += ToViewportF(rect).toAlignedRect().adjusted(-1, -1, 1, 1);
    return area.intersected(inside);
}

QRegion CardViewTransform::CardUnitsCovering(const QRegion& viewportRegion) const
{
    if (IsFullSize())
        return viewportRegion.translated(m_scroll);
    const double scale = m_percent / 100.0;
    QRegion units;
    for (const QRect& rect : viewportRegion) {
        const QRect pixels = rect.translated(m_scroll);
        const QPoint first(Floor(pixels.left() / scale), Floor(pixels.top() / scale));
        // The end is exclusive until the - 1 below. At 200 % pixels 3 to 6 give first 1 and end 4,
        // so units 1 to 3.
        const QPoint end(Ceil((pixels.right() + 1) / scale), Ceil((pixels.bottom() + 1) / scale));
        units += QRect(first, end - QPoint(1, 1));
    }
    return units;
}

int CardViewTransform::FitPercent(QSize cardSize, QSize available)
{
    if (cardSize.isEmpty() || available.isEmpty())
        return kMinPercent;
    // Division rounds down, so the card does not outgrow the area: 800 x 600 in 1000 x 600 gives
    // 125 and 100, and 100 is taken. When even kMinPercent is too large, the card will not fit
    // whole.
    const int across = available.width() * kFullSize / cardSize.width();
    const int down = available.height() * kFullSize / cardSize.height();
    return std::clamp(std::min(across, down), kMinPercent, kMaxPercent);
}

int CardViewTransform::NextPercent(int percent, ZoomStep step)
{
    if (step == ZoomStep::In) {
        // Strictly above percent, as the other search is strictly below: 110 goes in to 125 and
        // out to 100, while 100 goes to 125 or 75.
        const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
        return next == kZoomSteps.end() ? kMaxPercent : *next;
    }
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.begin() ? kMinPercent : *(next - 1);
}
