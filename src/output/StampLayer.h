#pragma once
// The card's stamps on the exports that compose pixels themselves (the GIF): drawn by the same
// painter path as the screen and the printer, then laid over the canvas.

#include <QRect>

#include <vector>

#include "design/CardStamps.h"

class DibBlock;

// The stamps over a 24-bit canvas of the card area (rcCard in view units, one pixel a unit).
void ComposeStamps(const std::vector<CardStamp>& stamps, const QRect& rcCard, DibBlock& canvas);
