#include "imaging/DibMask.h"

#include <cstring>

#include "imaging/DibCreate.h"
#include "imaging/DibLayout.h"
#include "imaging/DibPalette.h"
#include "imaging/DibQuery.h"

namespace {
void SetEntry(uint8_t* dib, size_t index, uint8_t value)
{
    uint8_t* quad = dib + kInfoHeaderSize + 4 * index;
    quad[0] = value;
    quad[1] = value;
    quad[2] = value;
}

// Entry 0 black and entry 255 white, reserved bytes untouched.
void SetMaskEnds(uint8_t* dib)
{
    SetEntry(dib, 0, 0);
    SetEntry(dib, 255, 255);
}

// An 8-bit mask block for a picture of the given size: standard header, all-zero table except
// white at 255, pixels zero.
DibBlock NewMaskBlock(int32_t width, int32_t height)
{
    DibBlock mask =
        DibBlock::Allocate(DibCreatedSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 8, 1024));
    if (!mask)
        return mask;
    DibWriteStandardHeader(mask.Data(), width, height, 8);
    SetEntry(mask.Data(), 255, 255);
    return mask;
}

// The white mask of a true-colour picture: 0 exactly where the pixel is (255, 255, 255).
DibBlock TrueColorWhiteMask(const DibBlock& picture, const DibLayout& layout)
{
    DibBlock mask = NewMaskBlock(layout.width, layout.height);
    if (!mask)
        return mask;
    const size_t width = static_cast<size_t>(layout.width);
    const size_t maskStride = DibRowStride(width);
    const uint8_t* srcRow = picture.Data() + layout.bitsOffset;
    uint8_t* dstRow = mask.Data() + kPaletteDibPrefix;
    for (int32_t r = 0; r < layout.height; ++r, srcRow += layout.stride, dstRow += maskStride) {
        const uint8_t* px = srcRow;
        for (size_t x = 0; x < width; ++x, px += 3)
            dstRow[x] = (px[0] & px[1] & px[2]) == 0xFF ? 0 : 255;
    }
    return mask;
}

// A copy of a palette picture (same size, same bytes outside the pixels) whose pixels are 0
// where the picture's equal index and 255 elsewhere (an index outside 0..255 matches nothing).
// Made in one pass rather than duplicating first, since large pictures go through here on load.
DibBlock IndexMask(const DibBlock& picture, const DibLayout& layout, int index)
{
    DibBlock mask = DibBlock::Allocate(picture.Size());
    if (!mask)
        return mask;
    const uint8_t* src = picture.Data();
    uint8_t* dst = mask.Data();
    const size_t width = static_cast<size_t>(layout.width);
    const size_t rowsEnd = layout.bitsOffset + layout.stride * static_cast<size_t>(layout.height);
    std::memcpy(dst, src, layout.bitsOffset);
    for (size_t offset = layout.bitsOffset; offset < rowsEnd; offset += layout.stride) {
        const uint8_t* in = src + offset;
        uint8_t* out = dst + offset;
        if (index < 0 || index > 255) {
            std::memset(out, 255, width);
        } else {
            const auto key = static_cast<uint8_t>(index);
            for (size_t x = 0; x < width; ++x)
                out[x] = (in[x] == key) ? 0 : 255;
        }
        std::memcpy(out + width, in + width, layout.stride - width);
    }
    std::memcpy(dst + rowsEnd, src + rowsEnd, picture.Size() - rowsEnd);
    SetMaskEnds(dst);
    return mask;
}
// A white pixel has three bytes of 255, so only the pixels holding such a byte are looked at;
// the bytes are found by memchr, many at a time (most rows of a photo hold few or none).
bool AnyWhitePixel(const DibBlock& picture, const DibLayout& layout)
{
    const size_t rowBytes = 3 * static_cast<size_t>(layout.width);
    const uint8_t* row = picture.Data() + layout.bitsOffset;
    for (int32_t r = 0; r < layout.height; ++r, row += layout.stride) {
        size_t at = 0;
        while (at < rowBytes) {
            const void* hit = std::memchr(row + at, 0xFF, rowBytes - at);
            if (hit == nullptr)
                break;
            const size_t pixel = static_cast<size_t>(static_cast<const uint8_t*>(hit) - row) / 3 * 3;
            if ((row[pixel] & row[pixel + 1] & row[pixel + 2]) == 0xFF)
                return true;
            at = pixel + 3;
        }
    }
    return false;
}

bool AnyPixelOf(const DibBlock& picture, const DibLayout& layout, uint8_t index)
{
    const uint8_t* row = picture.Data() + layout.bitsOffset;
    for (int32_t r = 0; r < layout.height; ++r, row += layout.stride)
        if (std::memchr(row, index, static_cast<size_t>(layout.width)) != nullptr)
            return true;
    return false;
}

}  // namespace

bool DibWhiteRuleShowsAll(const DibBlock& block)
{
    const auto layout = DibLayoutOf(block);
    if (!layout)
        return false;
    if (!layout->IsPalette())
        return !AnyWhitePixel(block, *layout);
    CPalette palette;
    if (!DibCreatePalette(block, palette))
        return false;
    return !AnyPixelOf(block, *layout, static_cast<uint8_t>(palette.GetNearestPaletteIndex(RGB(255, 255, 255))));
}

bool DibMaskShowsAll(const DibBlock& mask)
{
    const auto layout = DibLayoutOf(mask);
    return layout && layout->IsPalette() && !AnyPixelOf(mask, *layout, 0);
}

DibBlock DibAllShownMask(int32_t width, int32_t height)
{
    DibBlock mask = NewMaskBlock(width, height);
    if (!mask)
        return mask;
    const size_t stride = DibRowStride(static_cast<size_t>(width));
    uint8_t* row = mask.Data() + kPaletteDibPrefix;
    for (int32_t r = 0; r < height; ++r, row += stride)
        std::memset(row, 255, static_cast<size_t>(width));
    return mask;
}

DibBlock DibMaskFromWhite(const DibBlock& block)
{
    const auto layout = DibLayoutOf(block);
    if (!layout)
        return {};
    if (!layout->IsPalette())
        return TrueColorWhiteMask(block, *layout);
    CPalette palette;
    if (!DibCreatePalette(block, palette))
        return {};
    const int white = static_cast<int>(palette.GetNearestPaletteIndex(RGB(255, 255, 255)));
    return IndexMask(block, *layout, white);
}

DibBlock DibMaskFromIndex(const DibBlock& block, int flag, int index)
{
    const auto layout = DibLayoutOf(block);
    if (!layout)
        return {};
    if (!layout->IsPalette())
        return TrueColorWhiteMask(block, *layout);
    return IndexMask(block, *layout, flag == 1 ? index : -1);
}

DibBlock DibMaskFromRegion(const DibBlock& block, const CRgn& region)
{
    const auto picture = DibLayoutOf(block);
    if (!picture)
        return {};
    DibBlock mask = picture->IsPalette() ? DibDuplicate(block) : NewMaskBlock(picture->width, picture->height);
    // Either way the mask is in palette form with the picture's size.
    const auto layout = DibLayoutOf(mask);
    if (!layout)
        return {};
    uint8_t* row = mask.Data() + layout->bitsOffset;
    for (int32_t r = 0; r < layout->height; ++r, row += layout->stride) {
        const int32_t y = layout->height - r;
        for (int32_t x = 0; x < layout->width; ++x)
            row[x] = region.PtInRegion(x, y) ? 255 : 0;
    }
    SetMaskEnds(mask.Data());
    return mask;
}
