#pragma once
// A printer's borderless はがき: among the paper sizes its printing system offers, a 100 x 148 mm
// one that prints to the paper's edges, named so by its key (Postcard.Borderless,
// jpn_hagaki_100x148mm.FullBleed) or leaving no margin on any side. CUPS describes the media of a
// driverless (IPP) printer, its media-col-database, to programs as such sizes, so one rule serves
// printers with a printer description and driverless ones alike.

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

// One paper size a printer offers: its key, its size and the margins it cannot print on, in mm.
struct MediaOffer {
    QString key;
    QSizeF sizeMm;
    QMarginsF marginsMm;
};

// The offer to print a borderless はがき on, a portrait one before a turned one; nothing when no
// offer is one.
std::optional<size_t> BorderlessPostcardAmong(const std::vector<MediaOffer>& offers);

// The page size that prints a borderless はがき on the named printer; nothing when it offers
// none or is unknown. The printing system is asked once per printer while the program runs.
std::optional<QPageSize> BorderlessPostcardOf(const QString& printer);
