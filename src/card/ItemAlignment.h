#pragma once
// 「整列」 and the arrow keys on the card's items: lining up edges or centres, spreading items
// evenly, and moving an item by a number of card units, its record following as a drag's does.

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

#include "card/SnapGuides.h"

enum class Alignment { Left, Centre, Right, Top, Middle, Bottom, DistributeAcross, DistributeDown };

// How far each rectangle moves: lined up on the reference's edge or centre (the card area, or
// without one the rectangles' common bounds); spread so the gaps between neighbours are equal,
// the outermost staying where they are (fewer than three do not move).
std::vector<QPoint> AlignmentMoves(const std::vector<QRect>& bounds, Alignment alignment,
                                   const std::optional<QRect>& reference);

// Moves the item by delta, its record with it; false when nothing moved (an empty slot, or a
// text whose left and top would leave the card area).
bool MoveItemBy(CHagiroDoc& card, CardItems& items, const SnapItem& item, QPoint delta, const QRect& cardArea);
