#pragma once
// What lies under every item of a card and reaches past the card area to the card's own edges:
// printed to those edges and beyond them into a print service's bleed, or, on a borderless
// print, past the paper's edges; on screen it fills the card's outline. A card without one is
// plain paper and nothing is drawn. The card keeps it in its HGRGROUN block (design/GroundBlock);
// every output draws it here, first, below every picture.

#include <QImage>
#include <QRectF>

#include "design/GroundLook.h"
#include "model/CardOrientation.h"

class CHagiroDoc;
class QPainter;

struct CardGround {
    GroundLook look;
    QImage picture;  // a picture ground's picture, read; null when it could not be read

    bool Empty() const { return look.Empty(); }
};

// The ground the card's design gives it (its picture read, or taken from the last ones read).
CardGround CardGroundOf(const CHagiroDoc& card);
// The ground of a look, its picture read.
CardGround CardGroundFrom(const GroundLook& look);

// Fills area with the ground, card being the card's own rectangle, both in painter units;
// nothing for an empty ground.
void PaintCardGround(QPainter& painter, const CardGround& ground, const QRectF& card, const QRectF& area);

// The card's outline on screen (view units) and the ground over it, as the window shows it.
QRectF ScreenCardRect(CardOrientation orientation);
void PaintScreenGround(QPainter& painter, const CardGround& ground, CardOrientation orientation);
