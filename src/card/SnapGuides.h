#pragma once
// Snapping while an item is dragged: the lines an item's edges and centre are drawn to (the card
// area's centre lines and edges, the printable area, and the edges and centres of the card's
// other items), the move that lands the dragged bounds on the nearest of them within a
// tolerance, and the guide lines that show where it snapped. Card units throughout.

#include <QPoint>
#include <QRect>

#include <vector>

#include "card/CardItems.h"

struct SnapTargets {
    std::vector<int> xs;  // vertical lines
    std::vector<int> ys;  // horizontal lines
};

struct SnapGuide {
    Qt::Orientation orientation;  // Qt::Vertical: a line at x = position
    int position;
};

struct SnapResult {
    QPoint delta;
    std::vector<SnapGuide> guides;
};

// One item of the card, as the drag and the alignment commands name it.
enum class SnapItemKind { Picture, Text, Sender, Stamp };
struct SnapItem {
    SnapItemKind kind;
    int slot;
    bool operator==(const SnapItem&) const = default;
};

// The rectangle an item covers on the card (right and bottom outside): a picture's, a text's
// frame, a sender item's text, a stamp's turned box (slot: its place among the card's stamps);
// empty when the slot holds nothing shown.
QRect ItemBounds(const CHagiroDoc& card, const CardItems& items, const SnapItem& item);
// Every shown item of the card, pictures first, in slot order, the stamps last.
std::vector<SnapItem> ShownItems(const CHagiroDoc& card, const CardItems& items);

// The card area's edges and centre lines and those of every shown item except the excluded.
SnapTargets SnapTargetsOf(const CHagiroDoc& card, const CardItems& items, const QRect& cardArea,
                          const std::vector<SnapItem>& excluded);

// The move of bounds nearest to proposed that puts its left, centre or right on a vertical
// target and its top, middle or bottom on a horizontal one, each axis on its own and only
// within tolerance; otherwise that axis moves as proposed.
SnapResult SnapMove(const QRect& bounds, QPoint proposed, const SnapTargets& targets, int tolerance);
