#pragma once
// Small blocks built in the tests: pictures written out as rows of values, top row first.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "imaging/DibBlock.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace dibtest {

struct Rgb {
    uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// An 8-bit palette-form block; rows[0] is the top row.
inline DibBlock Palette8(const std::vector<Rgb>& table, const std::vector<std::vector<uint8_t>>& rows)
{
    PaletteEntries entries{};
    for (size_t i = 0; i < table.size(); ++i)
        entries[i] = {table[i].red, table[i].green, table[i].blue, 0};
    const int32_t height = static_cast<int32_t>(rows.size());
    const int32_t width = height ? static_cast<int32_t>(rows[0].size()) : 0;
    DibBlock block = DibNew8FromEntries(width, height, entries);
    uint8_t* bits = DibGetBits(block.Data());
    const size_t stride = DibRowStride(static_cast<size_t>(width));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            bits[stride * static_cast<size_t>(height - 1 - y) + static_cast<size_t>(x)] = rows[y][x];
    return block;
}

// A 24-bit block; rows[0] is the top row.
inline DibBlock True24(const std::vector<std::vector<Rgb>>& rows)
{
    const uint32_t height = static_cast<uint32_t>(rows.size());
    const uint32_t width = height ? static_cast<uint32_t>(rows[0].size()) : 0;
    DibBlock block = DibNew24(width, height);
    uint8_t* bits = DibGetBits(block.Data());
    const size_t stride = DibRowStride(3 * size_t{width});
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* px = bits + stride * (height - 1 - y) + 3 * x;
            px[0] = rows[y][x].blue;
            px[1] = rows[y][x].green;
            px[2] = rows[y][x].red;
        }
    return block;
}

// The 8-bit pixel values of a block, top row first.
inline std::vector<std::vector<uint8_t>> Pixels8(const DibBlock& block)
{
    const uint8_t* dib = block.Data();
    const int32_t width = DibGetWidth(dib);
    const int32_t height = DibGetHeight(dib);
    const uint8_t* bits = DibGetBits(dib);
    const size_t stride = DibRowStride(static_cast<size_t>(width));
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            rows[y].push_back(bits[stride * static_cast<size_t>(height - 1 - y) + static_cast<size_t>(x)]);
    return rows;
}

// Table entry i of an information-header block as (red, green, blue).
inline Rgb Entry(const DibBlock& block, size_t i)
{
    const uint8_t* quad = block.Data() + 40 + 4 * i;
    return {quad[2], quad[1], quad[0]};
}

}  // namespace dibtest
