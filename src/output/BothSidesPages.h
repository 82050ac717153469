#pragma once
// The picture sides of a both-sides run, one card a page on はがき paper, printed as the print
// command prints the card (the printer's offset and placement); and the marks of the check on
// plain paper: crosses near the four corners and an arrow to the top edge, at mirrored places on
// the two sides, so that held to the light they cover each other when the stack went back in as
// the printer's feed setting says.

#include <functional>

#include "output/AddressPages.h"
#include "output/OutputCard.h"
#include "output/TrayGuidePainter.h"

class QPainter;
class QPrinter;

// はがき paper the way round the card lies, with the printer's own smallest margins.
void SetPictureSidePaper(QPrinter& printer, bool vertical);

// Prints the card on pages first..count-1 (one job); printed is told of each page and cancels
// the run after it by returning false.
PageRunEnd PrintPictureSides(QPrinter& printer, const OutputCard& output, int first, int count,
                             const std::function<bool(int index)>& printed);

// The check's marks for one side, the painter in millimetres on the upright はがき sheet.
void PaintSideCheckMarks(QPainter& painter, CardFace side);

// The picture side of the plain-paper check: the card on one page with the marks over it.
bool PrintPictureSideCheck(QPrinter& printer, const OutputCard& output);
