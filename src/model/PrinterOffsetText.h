#pragma once
// A printer's calibrated offset as the profile keeps it: "DX,DY", whole tenths of a millimetre,
// positive to the right and downward, each within ±10 mm.

#include <optional>
#include <string>
#include <string_view>

struct PrinterOffset {
    int dx = 0;  // tenths of a millimetre, positive to the right
    int dy = 0;  // tenths of a millimetre, positive downward
};

inline constexpr int kPrinterOffsetLimit = 100;  // ±10 mm, in tenths

constexpr bool PrinterOffsetInRange(PrinterOffset offset)
{
    return offset.dx >= -kPrinterOffsetLimit && offset.dx <= kPrinterOffsetLimit && offset.dy >= -kPrinterOffsetLimit &&
           offset.dy <= kPrinterOffsetLimit;
}

// Nothing unless the text is two whole numbers (an optional sign, spaces around each allowed)
// separated by one comma, both in range.
std::optional<PrinterOffset> ParsePrinterOffset(std::string_view text);

std::string PrinterOffsetText(PrinterOffset offset);
