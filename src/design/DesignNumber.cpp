/*
 * Reads a number with from_chars, which ignores the locale, and refuses leftovers, so "12mm", " 5"
 * and "inf" give nothing.
 */
#include "design/DesignNumber.h"

#include <charconv>
#include <cmath>

std::optional<double> DesignNumberOf(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
