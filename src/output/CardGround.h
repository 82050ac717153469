#pragma once
// What lies under every item of a card and reaches past the card area to the card's own edges:
// printed to those edges and beyond them into a print service's bleed, or, on a borderless
// print, 2 mm past the paper's edges. A card without one is plain paper and nothing is drawn.
// Card designs with colour, gradient or pattern grounds make theirs here.

#include <QColor>
#include <QRectF>

#include <optional>

class CHagiroDoc;
class QPainter;

struct CardGround {
    std::optional<QColor> colour;  // none: the paper shows

    bool Empty() const { return !colour.has_value(); }
};

// The ground the card's design gives it.
CardGround CardGroundOf(const CHagiroDoc& card);

// Fills area (the painter's units) with the ground; nothing for an empty one.
void PaintCardGround(QPainter& painter, const CardGround& ground, const QRectF& area);
