#pragma once
// Postal codes on the address side: the seven digits in their boxes, or in a row, and the code
// taken out of address lines that repeat it.

#include <optional>
#include <string>
#include <vector>

#include "address/AddressLayoutTypes.h"

// Least ink-free room between a postal digit and every side of its box.
inline constexpr double kDigitClearMm = 0.8;

// The seven digits of a postal code ("1000001", "100-0001", full-width digits); nullopt when it
// has any other number of digits.
std::optional<std::u32string> PostalDigits(const std::string& postalCode);

// One digit centred in each box, as a half-width digit at its natural width (never stretched to
// the box), small enough to keep kDigitClearMm to every side.
void PlaceDigitsInBoxes(const std::u32string& digits, const PostalBoxes& boxes, AddressPart part,
                        std::vector<AddressGlyph>& out);

// The line without a postal code that an import left in it (〒600-8216, or the bare code at its
// start) when it equals `digits`; a 〒 alone at the start goes too.
std::u32string WithoutPostalCode(std::u32string_view line, const std::optional<std::u32string>& digits);
