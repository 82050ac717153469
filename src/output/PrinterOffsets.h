#pragma once
// Where the card lands on paper, corrected once per printer: a horizontal and vertical offset in
// tenths of a millimetre (within ±10 mm) kept per printer name in the profile's PRINTOFFSET
// section, and the choice to centre the card area on はがき paper instead of placing it at the
// printable area's corner (off unless chosen). Every print and print preview on that printer is
// shifted by its offset. The address side prints through the same placement.

#include <QString>

#include <string>

#include "model/PrinterOffsetText.h"

class ProfileFile;

// A printer's name as a key of the profile's per-printer sections.
std::string PrinterProfileKey(const QString& printer);

// How far a card's ground reaches on a printed page: to the printable area's edges, or on a
// borderless print 2 mm past each edge of the card, so that no white line shows where the paper
// shifts under the print.
enum class GroundReach { PrintableArea, PastTheCard };

// What printing applies on a page: a shift in millimetres, whether a postcard-size sheet gets the
// card area in its middle (a borderless print always does: the sheet is the card), and how far
// the ground reaches.
struct PrintPlacement {
    double dxMm = 0;
    double dyMm = 0;
    bool centreOnHagaki = false;
    GroundReach ground = GroundReach::PrintableArea;
};

class PrinterOffsets {
public:
    static constexpr int kLimit = kPrinterOffsetLimit;

    explicit PrinterOffsets(ProfileFile& profile) : m_profile(profile) {}

    // (0, 0) for a printer never calibrated or a stored value out of range.
    PrinterOffset OffsetFor(const QString& printer) const;
    // False, and nothing stored, when an offset is out of range, the name is empty or the profile
    // cannot be written.
    bool SetOffset(const QString& printer, PrinterOffset offset);
    bool CentreOnHagaki() const;
    bool SetCentreOnHagaki(bool on);
    PrintPlacement PlacementFor(const QString& printer) const;
    // Where the offsets are kept, beside the printer's other settings.
    ProfileFile& Profile() const { return m_profile; }

    // The profile behind the program's print commands; without one nothing is shifted.
    static void SetAppProfile(ProfileFile* profile);
    static ProfileFile* AppProfile();
    static PrintPlacement AppPlacementFor(const QString& printer);

private:
    ProfileFile& m_profile;
};
