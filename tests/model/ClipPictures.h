/*
 * Turns a drawing made of characters into a LoadedPicture holding a colour DIB, an opacity mask
 * and a palette for each. CharColour settles a character's colour, GridPicture lays the pixels out
 * as 24-bit or 8-bit rows, and SolidPicture goes through GridPicture with equal rows. Transparency
 * lives in the mask alone, since '.' and 'w' are the same white in the picture.
 */
#pragma once
// Small pictures for image clip tests, written as rows of characters, top row first: '.' is a
// transparent pixel, any other character an opaque pixel of the colour CharColour gives it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "codecs/LoadedPicture.h"
#include "imaging/DibCreate.h"
#include "imaging/DibPalette.h"
#include "imaging/DibQuery.h"

namespace cliptest {

struct Colour {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

// A few named colours; other characters get distinct colours from their code.
inline Colour CharColour(char c)
{
    static const std::map<char, Colour> named = {
        {'r', {255, 0, 0}},     {'g', {0, 255, 0}},   {'b', {0, 0, 255}},     {'k', {0, 0, 0}},
        {'w', {255, 255, 255}}, {'y', {255, 255, 0}}, {'.', {255, 255, 255}},
    };
    if (auto it = named.find(c); it != named.end())
        return it->second;
    // The casts keep the low eight bits: 'a' is 97, so red is 3589 mod 256 = 5, green 1107 mod 256
    // = 83 and blue 158. Blue alone already differs for each code.
    const auto code = static_cast<uint8_t>(c);
    return {static_cast<uint8_t>(code * 37), static_cast<uint8_t>(code * 11 + 40), static_cast<uint8_t>(255 - code)};
}

enum class Form { TrueColour, Palette };

// The first row sets the width, so no other row may be shorter; an empty list throws from at(0).
inline LoadedPicture GridPicture(const std::vector<std::string>& rows, Form form = Form::TrueColour)
{
    const int32_t height = static_cast<int32_t>(rows.size());
    const int32_t width = static_cast<int32_t>(rows.at(0).size());
    PaletteEntries maskEntries{};
    maskEntries[255] = {255, 255, 255, 0};
    LoadedPicture loaded;
    loaded.mask = DibNew8FromEntries(width, height, maskEntries);

    // The 8-bit DIB takes its colours when it is made, so each new character gets the next index
    // before that. A char has at most 256 values, so the index cannot wrap.
    std::map<char, uint8_t> indexOf;
    PaletteEntries entries{};
    for (const std::string& row : rows)
        for (char c : row)
            if (!indexOf.count(c)) {
                const auto index = static_cast<uint8_t>(indexOf.size());
                indexOf[c] = index;
                const Colour colour = CharColour(c);
                entries[index] = {colour.red, colour.green, colour.blue, 0};
            }
    loaded.picture = form == Form::Palette ? DibNew8FromEntries(width, height, entries)
                                           : DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    const size_t bytesPerPixel = form == Form::Palette ? 1 : 3;
    // DIB rows are padded to four bytes: three pixels take 12 bytes at 24 bits and 4 in the mask.
    const size_t stride = DibRowStride(bytesPerPixel * static_cast<size_t>(width));
    const size_t maskStride = DibRowStride(static_cast<size_t>(width));
    uint8_t* bits = DibGetBits(loaded.picture.Data());
    uint8_t* maskBits = DibGetBits(loaded.mask.Data());
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // The DIB is filled bottom row first: of three rows, the drawing's row 0 is stored as
            // row 2.
            const size_t r = static_cast<size_t>(height - 1 - y);
            maskBits[maskStride * r + static_cast<size_t>(x)] = c == '.' ? 0 : 255;
            uint8_t* px = bits + stride * r + bytesPerPixel * static_cast<size_t>(x);
            if (form == Form::Palette) {
                *px = indexOf[c];
            } else {
                const Colour colour = CharColour(c);
                px[0] = colour.blue;
                px[1] = colour.green;
                px[2] = colour.red;
            }
        }
    DibCreatePalette(loaded.picture, loaded.picturePalette);
    DibCreatePalette(loaded.mask, loaded.maskPalette);
    loaded.kind = 5;
    loaded.width = width;
    loaded.height = height;
    loaded.colorCount = form == Form::Palette ? 256 : 0;
    return loaded;
}

// A plain opaque picture of the given size, all one colour.
inline LoadedPicture SolidPicture(int width, int height, char colour = 'r', Form form = Form::TrueColour)
{
    // A height of 0 gives no rows and so throws in GridPicture; '.' as the colour makes the
    // picture wholly transparent.
    return GridPicture(
        std::vector<std::string>(static_cast<size_t>(height), std::string(static_cast<size_t>(width), colour)), form);
}

}  // namespace cliptest
