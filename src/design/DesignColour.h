#pragma once
// A colour of a design the program draws, as the card file and the text forms keep it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DesignRgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const DesignRgb&, const DesignRgb&) = default;
};

// #rrggbb (upper or lower case); nothing for anything else.
std::optional<DesignRgb> ParseDesignRgb(std::string_view text);
std::string FormatDesignRgb(DesignRgb colour);
