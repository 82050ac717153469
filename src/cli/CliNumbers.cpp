/*
 * Turns command-line words into numbers, refusing a word unless all of it is used. The range and
 * pair functions build on two parsers, one for int and one for finite double, and pass a refusal
 * on as an empty optional.
 */
#include "cli/CliNumbers.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<double> FiniteDecimal(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan", so finiteness is tested apart; stop short of end means
    // trailing characters, as in "2.5mm".
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> WholeNumberIn(std::string_view text, int low, int high)
{
    const std::optional<int> value = WholeNumber(text);
    // Both bounds are allowed: with 0..100, "100" passes and "101" is refused.
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

std::optional<std::pair<double, double>> NumberPair(std::string_view text)
{
    // Splits at the first comma, so "1,2,3" leaves "2,3" as the second part, which is refused.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> first = FiniteDecimal(text.substr(0, comma));
    const std::optional<double> second = FiniteDecimal(text.substr(comma + 1));
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

std::optional<double> DecimalIn(std::string_view text, double low, double high)
{
    const std::optional<double> value = FiniteDecimal(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}
