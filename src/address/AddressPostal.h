#pragma once
// Postal codes on the address side: the seven digits in their boxes, or in a row.

#include <optional>
#include <string>
#include <vector>

#include "address/AddressLayout.h"

// The seven digits of a postal code ("1000001", "100-0001", full-width digits); nullopt when it
// has any other number of digits.
std::optional<std::u32string> PostalDigits(const std::string& postalCode);

// One digit centred in each box.
void PlaceDigitsInBoxes(const std::u32string& digits, const PostalBoxes& boxes, AddressPart part,
                        std::vector<AddressGlyph>& out);
