/*
 * Converts a printer offset to the text "dx,dy" and back, both parts as whole numbers. Reading
 * gives nothing unless both parts parse and PrinterOffsetInRange accepts the pair.
 */
#include "model/PrinterOffsetText.h"

#include <charconv>

namespace {

// Digits enough for any value in range: longer numbers are out of range anyway.
constexpr size_t kMaxDigits = 4;

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<int> Tenths(std::string_view text)
{
    // Blanks go before the sign is looked at, so " -5 " is read but "- 5" is refused.
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // The digit test stops a second sign: from_chars would accept the minus left over from "+-5".
    if (text.empty() || text.size() > kMaxDigits || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means stray characters, so "1.5" and "12a" are refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<PrinterOffset> ParsePrinterOffset(std::string_view text)
{
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> dx = Tenths(text.substr(0, comma));
    // A second comma stays in this part, so "1,2,3" fails here.
    const std::optional<int> dy = Tenths(text.substr(comma + 1));
    if (!dx || !dy)
        return std::nullopt;
    const PrinterOffset offset{*dx, *dy};
    if (!PrinterOffsetInRange(offset))
        return std::nullopt;
    return offset;
}

std::string PrinterOffsetText(PrinterOffset offset)
{
    return std::to_string(offset.dx) + "," + std::to_string(offset.dy);
}
