/*
 * Prints the address sides of a run of cards, one card to a page. The paper has to be set before
 * the run, as the painter begins on the printer's current page. Each card's layout is asked for
 * when its turn comes, drawn in millimetres and reported back, and the answer decides whether
 * another page is started.
 */
#include "addressui/AddressPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "addressui/AddressSidePainter.h"

void SetPostcardPaper(QPrinter& printer)
{
    printer.setFullPage(true);
    // Exactly 100 x 148 mm: Qt's own postcard size is rounded to whole points (100.2 mm wide).
    const QPageSize hagaki(QSizeF(kCardWidthMm, kCardHeightMm), QPageSize::Millimeter, QStringLiteral("はがき"),
                           QPageSize::ExactMatch);
    printer.setPageLayout(QPageLayout(hagaki, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
}

// The shift comes after the scale, so the offset is in millimetres too: at 600 dpi an offset of 1
// moves the card about 23.6 dots.
void SetCardTransform(QPainter& painter, PrinterOffsetMm offset)
{
    const QPaintDevice* device = painter.device();
    painter.resetTransform();
    painter.scale(device->logicalDpiX() / 25.4, device->logicalDpiY() / 25.4);
    painter.translate(offset.right, offset.down);
}

PageRunEnd PrintAddressPages(QPrinter& printer, const PageRun& run, AddressFace face, PrinterOffsetMm offset)
{
    if (run.first >= run.count)
        return PageRunEnd::Finished;
    QPainter painter;
    if (!painter.begin(&printer))
        return PageRunEnd::Failed;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int index = run.first; index < run.count; ++index) {
        if (index > run.first && !printer.newPage())
            return PageRunEnd::Failed;
        SetCardTransform(painter, offset);
        PaintAddressSide(painter, run.layoutOf(index), face);
        // A cancel at the last card is ignored, since all are drawn by then: with count 5, false
        // at index 4 still goes on to the normal end.
        if (run.printed && !run.printed(index) && index + 1 < run.count) {
            painter.end();
            return PageRunEnd::Cancelled;
        }
    }
    return painter.end() ? PageRunEnd::Finished : PageRunEnd::Failed;
}
