/*
 * Finds the page size with which a printer prints はがき to its edges. PostcardOffersOf collects the
 * candidate sizes and their margins, BorderlessPostcardAmong chooses one by index, and
 * BorderlessPostcardOf turns the index back into a page size and remembers the answer. The choice
 * itself works on plain data and needs no printer.
 */
#include "output/BorderlessPostcard.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <map>

#include "output/PaperSize.h"

namespace {

// A margin this small is no margin (the printing system's points rounded to millimetres).
constexpr double kNoMarginMm = 0.05;

bool NamedBorderless(const QString& key)
{
    return key.endsWith(QStringLiteral(".Borderless"), Qt::CaseInsensitive) ||
           key.endsWith(QStringLiteral(".FullBleed"), Qt::CaseInsensitive);
}

// Each side has to pass: 0.04 mm all round counts as none, but a single side of 3 mm does not.
bool WithoutMargins(const QMarginsF& margins)
{
    return margins.left() <= kNoMarginMm && margins.top() <= kNoMarginMm && margins.right() <= kNoMarginMm &&
           margins.bottom() <= kNoMarginMm;
}

bool IsBorderlessPostcard(const MediaOffer& offer)
{
    return IsHagakiPaper(offer.sizeMm) && (NamedBorderless(offer.key) || WithoutMargins(offer.marginsMm));
}

// The sizes the printer offers that are はがき, each with the margins it keeps on it.
std::vector<MediaOffer> PostcardOffersOf(const QString& printer, std::vector<QPageSize>& sizes)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    std::vector<MediaOffer> offers;
    if (info.isNull())
        return offers;
    QPrinter probe(QPrinter::HighResolution);
    probe.setPrinterName(printer);
    for (const QPageSize& size : info.supportedPageSizes()) {
        if (!IsHagakiPaper(size.size(QPageSize::Millimeter)))
            continue;
        // The minimum margins belong to a size on a given printer, so the probe is set to each
        // size before its layout is read.
        probe.setPageSize(size);
        QPageLayout layout = probe.pageLayout();
        layout.setUnits(QPageLayout::Millimeter);
        // Both vectors grow together, because the index chosen among the offers is used on the
        // sizes.
        offers.push_back({size.key(), layout.fullRect().size(), layout.minimumMargins()});
        sizes.push_back(size);
    }
    return offers;
}

}  // namespace

std::optional<size_t> BorderlessPostcardAmong(const std::vector<MediaOffer>& offers)
{
    std::optional<size_t> turned;
    for (size_t i = 0; i < offers.size(); ++i) {
        if (!IsBorderlessPostcard(offers[i]))
            continue;
        // A portrait offer wins at once, even after a turned one: with 148 x 100 first and 100 x
        // 148 second, the result is index 1.
        if (offers[i].sizeMm.width() <= offers[i].sizeMm.height())
            return i;
        if (!turned)
            turned = i;
    }
    return turned;
}

std::optional<QPageSize> BorderlessPostcardOf(const QString& printer)
{
    // Keeps a "none" answer too, so a printer without the size is not asked again; a change in its
    // offers shows only after a restart.
    static std::map<QString, std::optional<QPageSize>> asked;
    if (printer.isEmpty())
        return std::nullopt;
    if (const auto known = asked.find(printer); known != asked.end())
        return known->second;
    std::vector<QPageSize> sizes;
    const std::optional<size_t> found = BorderlessPostcardAmong(PostcardOffersOf(printer, sizes));
    const std::optional<QPageSize> page = found ? std::optional(sizes[*found]) : std::nullopt;
    asked.emplace(printer, page);
    return page;
}
