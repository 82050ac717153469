#pragma once
// The card window's one mapping between card units (what the card file, the hit tests and the
// exports use) and the viewport's pixels: a zoom in whole percent and the scroll position. Paint,
// hit tests, drags and their repaint areas all go through it, so they agree at every zoom.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QTransform>

enum class ZoomStep { In, Out };

class CardViewTransform {
public:
    static constexpr int kMinPercent = 25;
    static constexpr int kMaxPercent = 800;
    static constexpr int kFullSize = 100;

    CardViewTransform() = default;
    // percent is kept within kMinPercent..kMaxPercent.
    CardViewTransform(int percent, QPoint scroll);

    int Percent() const { return m_percent; }
    bool IsFullSize() const { return m_percent == kFullSize; }

    // The card unit under a viewport pixel (the unit whose square holds the pixel's top-left corner).
    QPoint ToCard(QPoint viewportPoint) const;
    // The viewport pixel of a card unit's top-left corner.
    QPoint ToViewport(QPoint cardPoint) const;
    // What the painter of the viewport is given to draw in card units.
    QTransform PainterTransform() const;
    // The zoomed size of an area of card units (the scroll size of the card).
    QSize Zoomed(QSize cardSize) const;

    // The viewport pixels to repaint when the card units of region change: every pixel they touch,
    // a pixel more for the smoothing of zoomed pictures, but never beyond the pixels that lie
    // wholly inside limit (the card area, outside which nothing is redrawn).
    QRegion RepaintArea(const QRegion& region, const QRect& limit) const;
    // The card units that cover every pixel of a viewport region.
    QRegion CardUnitsCovering(const QRegion& viewportRegion) const;

    // The largest zoom that shows a card of cardSize whole in an area of available pixels.
    static int FitPercent(QSize cardSize, QSize available);
    // The next zoom of the usual steps (25 % to 800 %) above or below percent.
    static int NextPercent(int percent, ZoomStep step);

private:
    QRectF ToViewportF(const QRect& cardRect) const;

    int m_percent = kFullSize;
    QPoint m_scroll;
};
