#pragma once
// The drawing that tells the user, between the picture sides and the address sides of a
// both-sides run, how to put the printed stack back into the printer: on the left the printer
// from the side with its tray (at the top behind, or a cassette at the bottom) and the stack in
// it, the face lying up named and the edge that goes in first marked, an arrow the way the cards
// go in; on the right the top card as the user sees it, the edge to put in first at the top.
// Drawn by the program from the printer's feed setting, at any size.

#include <QRectF>
#include <QStringList>

#include "output/PrinterFeed.h"

class QPainter;

// Which side of the cards must lie up for the address sides to be printed.
enum class CardFace { PictureSide, AddressSide };
CardFace FaceUpForAddressSides(PrinterFeed feed);

// The drawing in the area given (best about 16 : 9).
void PaintTrayGuide(QPainter& painter, const QRectF& area, PrinterFeed feed);

// The same in words, a sentence a line.
QStringList TrayGuideLines(PrinterFeed feed);
