#pragma once
// The sender (差出人) at the lower left of the address side, smaller than the recipient: the
// address, the names (the family name once), and the postal code in a row of digits or in the
// sender boxes the user measured.

#include <vector>

#include "address/AddressLayoutTypes.h"

void LayOutSender(const AddressSender& sender, const AddressLayoutOptions& options, std::vector<AddressGlyph>& out);
