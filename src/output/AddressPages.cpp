/*
 * Prints a run of address sides through a single painter, a page for each face of each card's
 * sheet. Paper is set up separately from the run; the transform is set anew on every page, so the
 * layout and the overlay both draw in millimetres.
 */
#include "output/AddressPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "output/AddressSidePainter.h"

void SetPostcardPaper(QPrinter& printer, AddressPage page)
{
    printer.setFullPage(true);
    // Exactly 100 x 148 mm: Qt's own postcard size is rounded to whole points (100.2 mm wide).
    // Qt keeps page sizes upright; a sheet wider than high is the upright size turned.
    const bool wide = page.width > page.height;
    const QPageSize hagaki(
        wide ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height), QPageSize::Millimeter,
        page.faces > 1 ? QStringLiteral("往復はがき") : QStringLiteral("はがき"), QPageSize::ExactMatch);
    // A sheet of 200 x 148 mm is described as 148 x 200 and turned to landscape.
    printer.setPageLayout(QPageLayout(hagaki, wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
}

void SetCardTransform(QPainter& painter, PrinterOffsetMm offset)
{
    const QPaintDevice* device = painter.device();
    painter.resetTransform();
    painter.scale(device->logicalDpiX() / 25.4, device->logicalDpiY() / 25.4);
    // Coming after the scale, the offset counts in millimetres, not device dots.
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
        const AddressLayout layout = run.layoutOf(index);
        for (int sheetFace = 0; sheetFace < layout.page.faces; ++sheetFace) {
            // Beginning the painter has already opened the first page, so a new one is asked for
            // only from the second on.
            if ((index > run.first || sheetFace > 0) && !printer.newPage())
                return PageRunEnd::Failed;
            SetCardTransform(painter, offset);
            PaintAddressSide(painter, layout, face, sheetFace);
            if (run.overlay)
                run.overlay(painter);
        }
        // A false answer after the last card changes nothing: no page is left to cancel, and the
        // run ends as Finished.
        if (run.printed && !run.printed(index) && index + 1 < run.count) {
            painter.end();
            return PageRunEnd::Cancelled;
        }
    }
    return painter.end() ? PageRunEnd::Finished : PageRunEnd::Failed;
}
