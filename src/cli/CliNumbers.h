#pragma once
// Numbers given on the command line: a whole number is decimal digits after an optional minus
// sign; a pair is two finite decimals "X,Y". Anything else (spaces, a plus sign, "nan", "inf",
// a value beyond the type) is refused, never converted in a way that loses or invents a value.

#include <optional>
#include <string_view>
#include <utility>

std::optional<int> WholeNumber(std::string_view text);

// The number when it lies within low..high.
std::optional<int> WholeNumberIn(std::string_view text, int low, int high);

std::optional<std::pair<double, double>> NumberPair(std::string_view text);
// A finite decimal ("3", "2.5") within low..high.
std::optional<double> DecimalIn(std::string_view text, double low, double high);
