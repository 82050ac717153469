#pragma once
// Small text rules shared by the importers.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// CR LF and lone CR as LF: the book keeps one kind of line break whatever file it came from.
std::string WithLfBreaks(std::string_view text);

// The digits of a postal code as typed ("〒100-0001", "１００－０００１"): full-width digits
// made ASCII, everything else dropped.
std::string PostalCodeDigits(std::string_view text);

// A postal code as the book keeps it: a Japanese code in any of the ways people write it
// ("〒100-0001", "１００－０００１", "100 0001", the old "100" and "100-01") as its digits; any
// other code (a foreign one: "SW1A 1AA", "1100-053", "NYC887") as written, without the spaces
// around it.
std::string PostalCodeText(std::string_view text);

// An address given in parts as one line: in Japanese order (prefecture, city, street) at
// home; abroad (country not empty) in the western order, "street, city, region".
std::string JoinedAddress(const std::string& country, const std::string& region, const std::string& city,
                          const std::string& street);

// A date as ISO 8601 ("1980-01-02", or "--01-02" without the year) from the spellings files and
// people use: 1980-01-02, 1980/1/2, 19800102, 1980年1月2日, --0102, a vCard date-time; "" for
// an empty text; nullopt when it is not a real day.
std::optional<std::string> IsoDate(std::string_view text);

// A country's name in the form names are compared in: folded for searching (FoldForSearch),
// without spaces and dots ("U.S.A." and "usa" alike).
std::string CountryKey(std::string_view country);
// True when a country field names Japan ("Japan", "JP", "日本", "日本国" ...).
bool NamesJapan(std::string_view country);

// A whole name split at its first space (ASCII or ideographic) into family and given; all of
// it is the family name when there is no space.
std::pair<std::string, std::string> SplitFullName(std::string_view name);
