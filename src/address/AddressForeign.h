#pragma once
// A card addressed abroad: set horizontally in Latin order (name; street; city, region and
// postal code as written; the country in capitals on the last line), Latin upright at its
// natural width, lines broken only at spaces, no Japanese boxes filled; AIR MAIL / PAR AVION
// when asked, and the sender as a return address with JAPAN after it.

#include <string_view>

#include "address/AddressLayoutTypes.h"

// False for an empty country and for 日本, Japan, JP and their spellings.
bool IsForeignCountry(std::string_view country);

void LayOutForeign(const AddressRecipient& recipient, const AddressSender* sender, const AddressLayoutOptions& options,
                   AddressLayout& layout);
