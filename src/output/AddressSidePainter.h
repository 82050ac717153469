#pragma once
// Draws a laid-out address side with a QPainter whose transform maps millimetres on the card to
// the device: every glyph fitted into its cell, vertical ones in their vertical forms (、。 in the
// upper right of their cell, ー and dashes turned, half-width characters turned), and the boxes of
// a card that has none printed, in red. A character the face lacks comes from the Japanese face
// of the widest coverage of its kind (IPAmj明朝 for the Mincho faces, Noto Sans CJK JP for the
// Gothic ones), never from whatever face the system would pick.
//
// Each glyph is shaped once per face and size and kept for the pages that follow, so that a run
// of a hundred cards shapes its characters once.

#include <QString>

#include <vector>

#include "address/AddressLayout.h"
#include "output/AddressFace.h"

class QPainter;

void PaintAddressSide(QPainter& painter, const AddressLayout& layout, AddressFace face, int sheetFace = 0);

// The postal-code boxes printed on the card, for the preview only (they are never printed).
void PaintPrintedBoxes(QPainter& painter, const PostalBoxes& boxes);

// The families a face is drawn from, its own first.
QStringList FamiliesOf(AddressFace face);

// The characters of the layout that none of the face's families holds (for the pre-print check).
std::u32string MissingCharacters(const AddressLayout& layout, AddressFace face);
