#pragma once
// Small text rules shared by the importers.

#include <string>
#include <string_view>
#include <utility>

// CR LF and lone CR as LF: the book keeps one kind of line break whatever file it came from.
std::string WithLfBreaks(std::string_view text);

// The digits of a postal code as typed ("〒100-0001", "１００－０００１"): full-width digits
// made ASCII, everything else dropped.
std::string PostalCodeDigits(std::string_view text);

// A whole name split at its first space (ASCII or ideographic) into family and given; all of
// it is the family name when there is no space.
std::pair<std::string, std::string> SplitFullName(std::string_view name);
