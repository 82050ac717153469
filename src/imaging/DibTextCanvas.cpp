/*
 * Builds an empty 8-bit picture whose pixels hold index 255 and whose colour table puts the
 * caller's colours at fixed positions. The block is allocated first, then the header, the pixel
 * rows and the table entries are written straight into its bytes. A negative size or a failed
 * allocation gives a null block before anything is written.
 */
#include "imaging/DibTextCanvas.h"

#include <algorithm>
#include <cstring>

#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {
constexpr COLORREF kSystemColours[16] = {
    RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(0, 0, 255),     RGB(128, 0, 0),     RGB(0, 128, 0),   RGB(0, 0, 128),
    RGB(255, 255, 0),   RGB(255, 200, 255), RGB(0, 255, 255),   RGB(128, 128, 0),   RGB(128, 0, 128), RGB(0, 128, 128),
    RGB(192, 192, 192), RGB(128, 128, 128), RGB(160, 160, 164), RGB(166, 202, 240),
};

// A table entry is stored as blue, green, red; its fourth byte is left alone. The index is not
// checked, so callers must keep it below 256.
void SetEntry(uint8_t* dib, size_t index, COLORREF color)
{
    uint8_t* quad = dib + kInfoHeaderSize + 4 * index;
    quad[0] = GetBValue(color);
    quad[1] = GetGValue(color);
    quad[2] = GetRValue(color);
}

uint8_t Scaled(uint8_t component, int percent)
{
    // The product is an int, so it cannot wrap before the cap: 255 at 125 % gives 318, stored as
    // 255; 255 at 70 % gives 178.
    return static_cast<uint8_t>(std::min(component * percent / 100, 255));
}

COLORREF ScaledColour(COLORREF color, int percent)
{
    return RGB(Scaled(GetRValue(color), percent), Scaled(GetGValue(color), percent), Scaled(GetBValue(color), percent));
}
}  // namespace

DibBlock DibNewTextCanvas(int32_t width, int32_t height, COLORREF b, COLORREF c, COLORREF d, COLORREF e)
{
    // Must come before the casts to unsigned, which would turn a negative size into a huge one.
    if (width < 0 || height < 0)
        return {};
    DibBlock block =
        DibBlock::Allocate(DibCreatedSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 8, 1024));
    if (!block)
        return block;
    uint8_t* dib = block.Data();
    DibWriteStandardHeader(dib, width, height, 8);
    const size_t stride = DibRowStride(static_cast<size_t>(width));
    for (int32_t r = 0; r < height; ++r)
        std::memset(dib + kPaletteDibPrefix + stride * static_cast<size_t>(r), 255, static_cast<size_t>(width));

    SetEntry(dib, 0, RGB(254, 254, 254));
    SetEntry(dib, 100, e);
    SetEntry(dib, 101, ScaledColour(e, 70));
    SetEntry(dib, 102, ScaledColour(e, 125));
    SetEntry(dib, 151, d);
    SetEntry(dib, 153, b);
    for (size_t i = 0; i < 16; ++i)
        SetEntry(dib, 201 + i, kSystemColours[i]);
    SetEntry(dib, 250, RGB(240, 240, 240));
    SetEntry(dib, 252, c);
    SetEntry(dib, 254, RGB(254, 254, 254));
    SetEntry(dib, 255, RGB(255, 255, 255));
    return block;
}
