#pragma once
// A colour value laid out as the platform's COLORREF: 0x00BBGGRR.

#include <cstdint>

using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue)
{
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}

constexpr uint8_t GetRValue(COLORREF color)
{
    return static_cast<uint8_t>(color);
}
constexpr uint8_t GetGValue(COLORREF color)
{
    return static_cast<uint8_t>(color >> 8);
}
constexpr uint8_t GetBValue(COLORREF color)
{
    return static_cast<uint8_t>(color >> 16);
}

// One colour-table entry as a DIB stores it.
struct RGBQUAD {
    uint8_t rgbBlue = 0;
    uint8_t rgbGreen = 0;
    uint8_t rgbRed = 0;
    uint8_t rgbReserved = 0;

    bool operator==(const RGBQUAD&) const = default;
};
static_assert(sizeof(RGBQUAD) == 4);
