#pragma once
// Reading single pixels of a decoded picture and its mask, counted from the top left.
#include <cstdint>
#include <vector>

#include "imaging/DibBlock.h"
#include "imaging/DibQuery.h"

// Red, green, blue of pixel (x, y) of a 24-bit block.
inline std::vector<int> Rgb(const DibBlock& picture, uint32_t x, uint32_t y)
{
    const uint8_t* dib = picture.Data();
    const uint32_t width = static_cast<uint32_t>(DibGetWidth(dib));
    const uint32_t height = static_cast<uint32_t>(DibGetHeight(dib));
    const uint8_t* p = DibGetBits(dib) + DibRowStride(3 * size_t{width}) * (height - 1 - y) + 3 * x;
    return {p[2], p[1], p[0]};
}

// The mask's value at (x, y): 255 shown, 0 hidden.
inline int Shown(const DibBlock& mask, uint32_t x, uint32_t y)
{
    const uint8_t* dib = mask.Data();
    const uint32_t width = static_cast<uint32_t>(DibGetWidth(dib));
    const uint32_t height = static_cast<uint32_t>(DibGetHeight(dib));
    return DibGetBits(dib)[DibRowStride(width) * (height - 1 - y) + x];
}
