#pragma once
// The card's ground drawn by a painter, the one way every output draws it: the screen over the
// card's outline, printing, the exports and the GIF over the card and whatever bleed they add.
// The ground's geometry belongs to the card: a pattern is laid from the card's middle, a
// gradient runs across the card, a picture covers the card and a 3 mm bleed around it; so an
// output with more or less bleed shows the same card.

#include <QImage>
#include <QRectF>

#include "design/GroundLook.h"

class QPainter;

inline constexpr double kGroundCardShortMm = 100;
inline constexpr double kGroundCardLongMm = 148;
inline constexpr double kGroundPictureBleedMm = 3;

// card: the card's own rectangle (100 x 148 mm, or lying 148 x 100) in painter units; area: what
// to fill (the card, its bleed, a part of them). picture: the picture of a picture ground, read.
void PaintGround(QPainter& painter, const GroundLook& ground, const QImage& picture, const QRectF& card,
                 const QRectF& area);
