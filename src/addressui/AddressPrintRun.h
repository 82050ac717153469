#pragma once
// One print run of address sides: the chosen cards printed one a page, shifted by the offset
// calibrated for that printer (kept per printer name in the profile), with a progress dialog that can cancel, resumable from card N; afterwards
// the cards the user confirms came out right are marked as sent for the year and kind.

#include <string>
#include <vector>

#include "address/AddressRunSelection.h"
#include "address/AddressStore.h"
#include "output/AddressPages.h"
#include "output/AddressSideSettings.h"

class QPrinter;
class QWidget;

struct PrintRunReport {
    PageRunEnd end = PageRunEnd::Finished;
    int first = 0;  // index of the first card printed
    int printed = 0;  // cards printed from there on
    std::string fileFailure;  // printing to a file: why the file could not be written (end Failed)
};

// Prints cards[first...] with a progress dialog over parent.
PrintRunReport PrintAddressRun(QPrinter& printer, const std::vector<Contact>& cards, int first,
                               const AddressSideSettings& settings, const AddressSender* sender, QWidget* parent);

// Marks each contact as sent for the year and kind, each in the store's own transaction; the
// first failure stops and is returned.
StoreStatus MarkSent(AddressStore& store, const std::vector<Contact>& confirmed, int year, CardKind kind);
