#pragma once
// Small pictures and masks for the pixel-operation tests, written as grids of characters (top
// line first, as the picture is seen) or made from a colour function, and read back the same way.

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "imaging/DibBlock.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

inline size_t FixtureStride(const uint8_t* dib)
{
    const auto width = static_cast<size_t>(DibGetWidth(dib));
    return DibRowStride(DibGetBitCount(dib) == 24 ? 3 * width : width);
}

inline uint8_t* FixturePixel(DibBlock& block, int x, int row)
{
    uint8_t* dib = block.Data();
    const size_t bpp = DibGetBitCount(dib) == 24 ? 3 : 1;
    return DibGetBits(dib) + FixtureStride(dib) * static_cast<size_t>(row) + bpp * static_cast<size_t>(x);
}

inline const uint8_t* FixturePixel(const DibBlock& block, int x, int row)
{
    return FixturePixel(const_cast<DibBlock&>(block), x, row);
}

// A true-colour picture; colour(x, row) with rows counted from the bottom.
inline DibBlock MakeTrueColour(int width, int height, const std::function<Rgb(int x, int row)>& colour)
{
    DibBlock block = DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, row);
            uint8_t* px = FixturePixel(block, x, row);
            px[0] = static_cast<uint8_t>(c.b);
            px[1] = static_cast<uint8_t>(c.g);
            px[2] = static_cast<uint8_t>(c.r);
        }
    return block;
}

inline DibBlock MakeSolid(int width, int height, Rgb colour)
{
    return MakeTrueColour(width, height, [=](int, int) { return colour; });
}

// A palette picture whose table entry i is table[i] (the rest black) and pixel (x, row) is
// index(x, row).
inline DibBlock MakePalette(int width, int height, const std::vector<Rgb>& table,
                            const std::function<uint8_t(int x, int row)>& index)
{
    PaletteEntries entries{};
    for (size_t i = 0; i < table.size() && i < entries.size(); ++i)
        entries[i] = {static_cast<uint8_t>(table[i].r), static_cast<uint8_t>(table[i].g),
                      static_cast<uint8_t>(table[i].b), 0};
    DibBlock block = DibNew8FromEntries(width, height, entries);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            *FixturePixel(block, x, row) = index(x, row);
    return block;
}

inline Rgb TableEntry(const DibBlock& block, int index)
{
    const uint8_t* e = block.Data() + 40 + 4 * index;
    return {e[2], e[1], e[0]};
}

inline Rgb ColourAt(const DibBlock& block, int x, int row)
{
    const uint8_t* px = FixturePixel(block, x, row);
    if (DibGetBitCount(block.Data()) == 24)
        return {px[2], px[1], px[0]};
    return TableEntry(block, *px);
}

// An 8-bit mask from a grid: '#' is 255 (shown), '.' is 0; the first line is the top row.
inline DibBlock MaskFromGrid(const std::vector<std::string>& grid)
{
    const int height = static_cast<int>(grid.size());
    const int width = height ? static_cast<int>(grid[0].size()) : 0;
    PaletteEntries entries{};
    entries[255] = {255, 255, 255, 0};
    DibBlock block = DibNew8FromEntries(width, height, entries);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            *FixturePixel(block, x, height - 1 - y) =
                grid[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? 255 : 0;
    return block;
}

// The grid of an 8-bit block: '#' for 255, '.' for 0, '?' for anything else; top row first.
inline std::vector<std::string> GridOf(const DibBlock& block)
{
    const int width = DibGetWidth(block.Data());
    const int height = DibGetHeight(block.Data());
    std::vector<std::string> grid;
    for (int y = 0; y < height; ++y) {
        std::string line;
        for (int x = 0; x < width; ++x) {
            const uint8_t v = *FixturePixel(block, x, height - 1 - y);
            line += v == 255 ? '#' : v == 0 ? '.' : '?';
        }
        grid.push_back(line);
    }
    return grid;
}
