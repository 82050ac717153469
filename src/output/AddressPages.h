#pragma once
// Address sides printed one card a page on はがき paper (100 x 148 mm, no margins): to a printer
// or a PDF file, shifted by the printer's calibrated offset.

#include <QPointF>

#include <functional>

#include "address/AddressLayout.h"
#include "output/AddressFace.h"

class QPainter;
class QPrinter;

// The printer's calibrated offset: where its pages land against where they should, in mm.
struct PrinterOffsetMm {
    double right = 0;
    double down = 0;
};

// Sets the printer to the page of a card type (one はがき, or the unfolded 往復はがき sheet),
// without margins, so that millimetres on the card are millimetres on the paper.
void SetPostcardPaper(QPrinter& printer, AddressPage page = {});

// Points the painter's transform at millimetres on the card of the page it paints, the offset
// applied.
void SetCardTransform(QPainter& painter, PrinterOffsetMm offset);

enum class PageRunEnd { Finished, Cancelled, Failed };

struct PageRun {
    int first = 0;  // index of the first card printed (resuming a run)
    int count = 0;  // cards in the run
    // The layout of card i.
    std::function<AddressLayout(int index)> layoutOf;
    // Told of each card printed (its index); false cancels the run after that page.
    std::function<bool(int index)> printed;
    // Drawn over each page in millimetres on the card, the offset applied (none: nothing).
    std::function<void(QPainter& painter)> overlay;
};

// Prints cards first..count-1, each on as many pages as its sheet has faces. The pages already printed stay printed when the run is
// cancelled.
PageRunEnd PrintAddressPages(QPrinter& printer, const PageRun& run, AddressFace face, PrinterOffsetMm offset);
