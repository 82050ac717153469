#pragma once
// Draws a laid-out address side with a QPainter whose transform maps millimetres on the card to
// the device: every glyph fitted into its cell, vertical ones in their vertical forms (、。 in the
// upper right of their cell, ー and dashes turned, half-width characters turned), and the boxes of
// a card that has none printed, in red.

#include "address/AddressLayout.h"
#include "addressui/AddressFace.h"

class QPainter;

void PaintAddressSide(QPainter& painter, const AddressLayout& layout, AddressFace face);

// The postal-code boxes printed on the card, for the preview only (they are never printed).
void PaintPrintedBoxes(QPainter& painter, const PostalBoxes& boxes);
