/*
 * Prints the address sides of a list of contacts from a given index on, and records cards as sent.
 * The run is handed to PrintAddressPages as two callbacks, one laying out a contact and one moving
 * the progress dialog and passing on a cancel. Marking is a separate step: printing changes
 * nothing in the book, and MarkSent takes the contacts its caller has confirmed.
 */
#include "addressui/AddressPrintRun.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QProgressDialog>

#include "address/AddressFromContact.h"
#include "output/PrinterOffsets.h"
#include "platform/PrinterFileOutput.h"

PrintRunReport PrintAddressRun(QPrinter& printer, const std::vector<Contact>& cards, int first,
                               const AddressSideSettings& settings, const AddressSender* sender, QWidget* parent)
{
    const int count = static_cast<int>(cards.size());
    QProgressDialog progress(QStringLiteral("宛名面を印刷しています..."), QStringLiteral("中止"), first, count, parent);
    progress.setWindowTitle(QStringLiteral("宛名面の印刷"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(first);

    const AddressLayoutOptions options = settings.LayoutOptions();
    const AddressPage page = PageOf(options.cardType);
    SetPostcardPaper(printer, page);
    PrintRunReport report;
    report.first = first;
    PageRun run;
    run.first = first;
    run.count = count;
    run.layoutOf = [&](int index) {
        return LayOutAddressSide(RecipientOf(cards[static_cast<size_t>(index)]), sender, options);
    };
    run.printed = [&](int index) {
        // Counted from the start of this run, not of the list: with first 3, the card at index 5
        // makes 3 printed.
        report.printed = index - first + 1;
        progress.setValue(index + 1);
        // The loop holds the thread, so events are handled between cards for a press on 中止 to be
        // noticed.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    // Looked up as the run starts: the printer may have been chosen or calibrated since the
    // window opened.
    const PrintPlacement placement = PrinterOffsets::AppPlacementFor(printer.printerName());
    PrinterFileOutput file(printer);
    file.KeepExactPageSize(page.width, page.height);
    if (!file.Ready(report.fileFailure)) {
        report.end = PageRunEnd::Failed;
        return report;
    }
    report.end = PrintAddressPages(printer, run, settings.face, {placement.dxMm, placement.dyMm});
    // A cancelled run is finished too. If finishing fails, the cards already counted are taken
    // back to 0 and the run is reported as failed.
    if (report.end != PageRunEnd::Failed && !file.Finish(report.fileFailure)) {
        report.end = PageRunEnd::Failed;
        report.printed = 0;
    }
    return report;
}

StoreStatus MarkSent(AddressStore& store, const std::vector<Contact>& confirmed, int year, CardKind kind)
{
    // Stops at the first contact that cannot be stored; those before it stay marked, as each is
    // its own update.
    for (const Contact& contact : confirmed) {
        const StoreStatus status = store.Update(MarkedSent(contact, year, kind));
        if (!status.Ok())
            return status;
    }
    return {};
}
