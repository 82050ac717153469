/*
 * Applies to a QPrinter the paper and borderless choice kept under its name, and writes back what
 * the user settled on. The kept choice is only a wish: SetPrinterPaper turns it into a borderless
 * page where the printer offers one, and PrintsBorderless then judges by the page actually set.
 * AppPlacementOn relies on that judgement, so the paper has to be set before the placement is
 * asked for. Without an application profile, reading falls back to はがき with margins and nothing is
 * kept.
 */
#include "output/AppPrinterPaper.h"

#include <QPageLayout>
#include <QPrinter>

#include "card/CardGround.h"
#include "output/BorderlessPostcard.h"
#include "output/PaperSize.h"
#include "output/PrinterPapers.h"
#include "platform/MessageService.h"

namespace {

// The margins Qt gives a printer's page, where the printer can print that close to the edge.
constexpr double kUsualMarginPt = 10;

PrinterPaper KeptPaper(const QString& printer)
{
    ProfileFile* profile = PrinterOffsets::AppProfile();
    return profile ? PrinterPapers(*profile).PaperFor(printer) : PrinterPaper{HagakiPaper(), false};
}

bool IsHagakiPage(const QPrinter& printer)
{
    return IsHagakiPaper(printer.pageLayout().fullRect(QPageLayout::Millimeter).size());
}

}  // namespace

QString NoBorderlessText(const QString& printer)
{
    return QStringLiteral("プリンタ「%1」にはフチなしのはがき用紙がありません。\n"
                          "背景は印刷できる範囲までになり、はがきの縁に白い余白が残ります。")
        .arg(printer);
}

void SetPrinterPaper(QPrinter& printer, const PrinterPaper& paper)
{
    // Only はがき is exchanged for a borderless size; another paper kept with the borderless choice
    // prints as itself, with margins.
    const std::optional<QPageSize> borderless =
        paper.borderless && IsHagakiPaper(paper.paper.size(QPageSize::Millimeter))
            ? BorderlessPostcardOf(printer.printerName())
            : std::nullopt;
    printer.setPageSize(borderless.value_or(paper.paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    if (borderless) {
        // PrintsBorderless compares the paint area with the whole page, so any margin left here
        // would make it answer false.
        printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
        return;
    }
    const QMarginsF usual(kUsualMarginPt, kUsualMarginPt, kUsualMarginPt, kUsualMarginPt);
    // Qt refuses margins smaller than the printer's minimum. A printer that needs 12 pt on one
    // side refuses 10, and then gets its own minimums, passed in the units the layout reports them
    // in.
    if (!printer.setPageMargins(usual, QPageLayout::Point))
        printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
}

void ApplyPrinterPaper(QPrinter& printer)
{
    SetPrinterPaper(printer, KeptPaper(printer.printerName()));
}

void RememberPrinterPaper(const QPrinter& printer, bool borderless)
{
    ProfileFile* profile = PrinterOffsets::AppProfile();
    if (!profile || printer.printerName().isEmpty())
        return;
    PrinterPapers(*profile).SetPaper(printer.printerName(),
                                     {printer.pageLayout().pageSize(), borderless || PrintsBorderless(printer)});
}

void RememberBorderless(const QPrinter& printer, bool borderless)
{
    ProfileFile* profile = PrinterOffsets::AppProfile();
    if (!profile || printer.printerName().isEmpty())
        return;
    // Paper and choice are stored together, so the kept entry is read first; otherwise setting the
    // choice would overwrite the paper.
    PrinterPaper kept = KeptPaper(printer.printerName());
    kept.borderless = borderless;
    PrinterPapers(*profile).SetPaper(printer.printerName(), kept);
}

bool PrintsBorderless(const QPrinter& printer)
{
    const std::optional<QPageSize> borderless = BorderlessPostcardOf(printer.printerName());
    const QPageLayout layout = printer.pageLayout();
    // The borderless size alone is not enough: with margins set on it, the page does not count as
    // borderless.
    return borderless && layout.pageSize().key() == borderless->key() &&
           layout.paintRect(QPageLayout::Millimeter) == layout.fullRect(QPageLayout::Millimeter);
}

PrintPlacement AppPlacementOn(const QPrinter& printer)
{
    PrintPlacement placement = PrinterOffsets::AppPlacementFor(printer.printerName());
    if (PrintsBorderless(printer))
        placement.ground = GroundReach::PastTheCard;
    return placement;
}

bool BorderlessChosen(const QString& printer)
{
    return KeptPaper(printer).borderless;
}

void TellWhenNoBorderless(const QPrinter& printer, const CHagiroDoc& card, QWidget* parent)
{
    ProfileFile* profile = PrinterOffsets::AppProfile();
    const QString name = printer.printerName();
    // Output to a PDF file is left out by the native format test. The printer's offers are looked
    // up last, once the other conditions hold.
    if (!profile || name.isEmpty() || printer.outputFormat() != QPrinter::NativeFormat || !IsHagakiPage(printer) ||
        CardGroundOf(card).Empty() || BorderlessPostcardOf(name))
        return;
    PrinterPapers papers(*profile);
    if (papers.ToldNoBorderless(name))
        return;
    AfxMessage(NoBorderlessText(name), MsgIcon::Information, MsgButtons::Ok, parent);
    papers.SetToldNoBorderless(name);
}
