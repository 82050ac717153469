/*
 * Keeps each printer's paper and borderless choice in two sections under the same key, and in a
 * third a flag that a notice was given. PaperFor starts from plain はがき and replaces each part
 * separately, so an unreadable paper name does not cancel a stored borderless choice.
 */
#include "output/PrinterPapers.h"

#include "output/PaperSize.h"
#include "output/PrinterOffsets.h"
#include "platform/ProfileFile.h"

namespace {

const std::string kPaperSection = "PRINTPAPER";
const std::string kBorderlessSection = "PRINTBORDERLESS";
const std::string kToldSection = "NOBORDERLESSTOLD";

}  // namespace

PrinterPaper PrinterPapers::PaperFor(const QString& printer) const
{
    PrinterPaper kept{HagakiPaper(), false};
    if (printer.isEmpty())
        return kept;
    const std::string key = PrinterProfileKey(printer);
    if (const std::optional<std::string> name = m_profile.Read(kPaperSection, key))
        kept.paper = PaperNamed(*name).value_or(kept.paper);
    kept.borderless = m_profile.GetInt(kBorderlessSection, key, 0) == 1;
    return kept;
}

bool PrinterPapers::SetPaper(const QString& printer, const PrinterPaper& paper)
{
    // An invalid page size is refused here, before anything is written.
    if (printer.isEmpty() || !paper.paper.isValid())
        return false;
    const std::string key = PrinterProfileKey(printer);
    return m_profile.WriteString(kPaperSection, key, PaperText(paper.paper)) &&
           m_profile.WriteInt(kBorderlessSection, key, paper.borderless ? 1 : 0);
}

bool PrinterPapers::ToldNoBorderless(const QString& printer) const
{
    return m_profile.GetInt(kToldSection, PrinterProfileKey(printer), 0) == 1;
}

bool PrinterPapers::SetToldNoBorderless(const QString& printer)
{
    // Only 1 is ever written, so once set the flag is not cleared from here.
    return !printer.isEmpty() && m_profile.WriteInt(kToldSection, PrinterProfileKey(printer), 1);
}
