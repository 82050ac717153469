/*
 * Keeps a printer's offset as text in the profile and turns it into the shift that printing
 * applies. PlacementFor joins the offset under the printer's own key with the centring choice, a
 * single setting shared by all printers. The App functions go through one program-wide profile
 * pointer, which is null until SetAppProfile is called.
 */
#include "output/PrinterOffsets.h"

#include "model/ShiftJis.h"
#include "platform/ProfileFile.h"

namespace {

const std::string kOffsetSection = "PRINTOFFSET";
const std::string kPlaceSection = "PRINTPLACE";
const std::string kCentreKey = "HAGAKICENTER";
constexpr double kTenthsPerMm = 10.0;

// Returned by reference so that SetAppProfile can assign to it. The pointer does not own the
// profile.
ProfileFile*& AppProfileSlot()
{
    static ProfileFile* profile = nullptr;
    return profile;
}

}  // namespace

std::string PrinterProfileKey(const QString& printer)
{
    // PrinterFeeds and PrinterPapers build their keys here too, so a changed conversion would lose
    // sight of settings stored under the old keys.
    return Utf16ToShiftJisLossy(printer.toStdU16String());
}

PrinterOffset PrinterOffsets::OffsetFor(const QString& printer) const
{
    if (printer.isEmpty())
        return {};
    const std::optional<std::string> value = m_profile.Read(kOffsetSection, PrinterProfileKey(printer));
    if (!value)
        return {};
    return ParsePrinterOffset(*value).value_or(PrinterOffset{});
}

bool PrinterOffsets::SetOffset(const QString& printer, PrinterOffset offset)
{
    if (printer.isEmpty() || !PrinterOffsetInRange(offset))
        return false;
    return m_profile.WriteString(kOffsetSection, PrinterProfileKey(printer), PrinterOffsetText(offset));
}

bool PrinterOffsets::CentreOnHagaki() const
{
    return m_profile.GetInt(kPlaceSection, kCentreKey, 0) == 1;
}

bool PrinterOffsets::SetCentreOnHagaki(bool on)
{
    return m_profile.WriteInt(kPlaceSection, kCentreKey, on ? 1 : 0);
}

PrintPlacement PrinterOffsets::PlacementFor(const QString& printer) const
{
    const PrinterOffset offset = OffsetFor(printer);
    // Stored tenths become millimetres: a dx of 15 gives 1.5.
    return {offset.dx / kTenthsPerMm, offset.dy / kTenthsPerMm, CentreOnHagaki()};
}

void PrinterOffsets::SetAppProfile(ProfileFile* profile)
{
    AppProfileSlot() = profile;
}

ProfileFile* PrinterOffsets::AppProfile()
{
    return AppProfileSlot();
}

PrintPlacement PrinterOffsets::AppPlacementFor(const QString& printer)
{
    ProfileFile* profile = AppProfile();
    return profile ? PrinterOffsets(*profile).PlacementFor(printer) : PrintPlacement{};
}
