#pragma once
// How the countries people write to most set the town, region and postal code of an address,
// one row per country: the order and lines of those parts, and the country's name as the last
// line reads it. A country not in the table gets the common order (code, town, region) and its
// name as the user wrote it, in capitals.

#include <string_view>

struct ForeignCountry {
    // Spellings that name the country ('|' between them), compared as CountryKey compares:
    // English, the ISO codes, Japanese and the country's own.
    std::string_view names;
    // The last line of the card, in capitals; empty for a country not in the table.
    std::u32string_view printed;
    // The town line or lines from {city}, {region} and {code}, '\n' between lines.
    std::u32string_view locality;
    // For an address written in the country's own script (漢字, 한글), the lines set before the
    // street, largest part first; empty where the Latin order is kept.
    std::u32string_view ownScript;
    // The short forms of the regions where the post asks for them ("california=CA|…").
    std::string_view regions;
};

// The row naming `country` (as stored: any case, spaces and dots allowed), or the default row.
const ForeignCountry& ForeignCountryOf(std::string_view country);
// The region as the country's post writes it: California as CA in the USA, Ontario as ON in
// Canada; any other region as given.
std::string_view RegionAsWritten(const ForeignCountry& country, std::string_view region);
