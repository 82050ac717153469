#pragma once
// The blank postcard drawn behind a card: white ground, black card outline, grey drop shadow on
// the right and bottom, and a dotted dark-grey rectangle around the card area, the only part that
// is drawn into, printed and exported. 350 x 480 for a vertical card, 480 x 350 for a horizontal one.

#include <QImage>
#include <QRect>

#include "model/CardOrientation.h"

class QPainter;

struct CardGeometry {
    QSize scrollSize;
    QRect outline;  // inclusive corners
    QRect cardArea;  // left, top, right, bottom with right and bottom outside, as m_rcCard
};

CardGeometry CardGeometryFor(CardOrientation orientation);
// Built once per orientation.
const QImage& CardBackground(CardOrientation orientation);
// Draws the blank card at the painter's origin. A painter that shrinks it (a card window zoomed
// out) gets it averaged down from all its pixels, so the one-pixel outline and dotted line stay.
void DrawCardBackground(QPainter& painter, CardOrientation orientation);
// The card area's dotted rectangle alone, drawn again over a ground that covers the card.
void DrawCardAreaDots(QPainter& painter, CardOrientation orientation);

inline constexpr QRgb kCardShadowColor = 0xFFC0C0C0;
inline constexpr QRgb kCardDotColor = 0xFF808080;
