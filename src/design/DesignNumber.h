#pragma once
// A number in the text forms of the designs: the whole word a finite decimal number.

#include <optional>
#include <string_view>

std::optional<double> DesignNumberOf(std::string_view text);
