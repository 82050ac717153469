/*
 * Turns a colour into its #rrggbb text and back. Parsing takes only a # followed by six hex
 * digits, and formatting writes lower-case digits, so a colour survives the round trip and text
 * changes at most in letter case.
 */
#include "design/DesignColour.h"

#include <array>

namespace {

constexpr size_t kHexDigits = 6;

std::optional<int> HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<DesignRgb> ParseDesignRgb(std::string_view text)
{
    // The size is tested first, so text[0] and the indexes up to 6 below exist.
    if (text.size() != kHexDigits + 1 || text[0] != '#')
        return std::nullopt;
    std::array<uint8_t, 3> parts{};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> high = HexValue(text[1 + 2 * i]);
        const std::optional<int> low = HexValue(text[2 + 2 * i]);
        if (!high || !low)
            return std::nullopt;
        // Two digits fill one byte: "1f" gives 1 * 16 + 15 = 31.
        parts[i] = static_cast<uint8_t>(*high * 16 + *low);
    }
    return DesignRgb{parts[0], parts[1], parts[2]};
}

std::string FormatDesignRgb(DesignRgb colour)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const uint8_t part : {colour.r, colour.g, colour.b}) {
        text += kDigits[part >> 4];
        text += kDigits[part & 0xF];
    }
    return text;
}
