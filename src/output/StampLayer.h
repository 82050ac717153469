#pragma once
// The card's stamps on the exports that compose pixels themselves (the GIF): drawn by the same
// painter path as the screen and the printer, then laid over the canvas.

#include <QRect>

class CHagiroDoc;
class DibBlock;

// The stamps over a 24-bit canvas of the card area (rcCard in view units, one pixel a unit);
// nothing when the card has none.
void ComposeStamps(const CHagiroDoc& card, const QRect& rcCard, DibBlock& canvas);
