#pragma once
// The lines of a card addressed abroad, top to bottom, before they are fitted: the recipient's
// address in the destination country's order (ForeignCountries) with the country last, and the
// sender's return address in Latin with JAPAN last.

#include <string>
#include <vector>

#include "address/AddressRecipient.h"

// Name, company, street, building, the town line(s) and the country; an address in the
// country's own script (中国, 한국, 台湾) from the largest part down, the name after it.
//
// The town and region are read from the address as the book holds it: imports store a street,
// its town and region as "street, town, region" in 住所1, and people type the town in 住所2 after
// the street in 住所1. An address that already holds its postal code is kept as written.
std::vector<std::u32string> ForeignRecipientLines(const AddressRecipient& recipient);

struct ReturnAddress {
    std::vector<std::u32string> lines;
    bool latin = false;  // false: no Latin form registered, the sender is set as written
};

// "From: " and the name, the address with the postal code after it, and JAPAN, from the Latin
// form the user registered; the Japanese form (with JAPAN last) when there is none.
ReturnAddress ForeignReturnAddress(const AddressSender& sender);

// True when the text has a Latin letter: a country line a post office abroad can read.
bool HasLatinLetter(std::u32string_view text);
