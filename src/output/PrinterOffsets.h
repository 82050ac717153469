#pragma once
// Where the card lands on paper, corrected once per printer: a horizontal and vertical offset in
// tenths of a millimetre (within ±10 mm) kept per printer name in the profile's PRINTOFFSET
// section, and the choice to centre the card area on はがき paper instead of placing it at the
// printable area's corner (off unless chosen). Every print and print preview on that printer is
// shifted by its offset. The address side prints through the same placement.

#include <QString>

#include "model/PrinterOffsetText.h"

class ProfileFile;

// What printing applies on a page: a shift in millimetres, and whether a postcard-size sheet
// gets the card area in its middle.
struct PrintPlacement {
    double dxMm = 0;
    double dyMm = 0;
    bool centreOnHagaki = false;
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

    // The profile behind the program's print commands; without one nothing is shifted.
    static void SetAppProfile(ProfileFile* profile);
    static PrintPlacement AppPlacementFor(const QString& printer);

private:
    ProfileFile& m_profile;
};
