#pragma once
// A rectangle of a picture (or of its mask) as a picture of its own: the kept part of a trim.

#include <cstdint>

#include "imaging/DibBlock.h"

// A part of a picture in its pixels, counted from the top-left pixel; right and bottom outside.
struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// True when rect holds at least one pixel and lies wholly inside a width x height picture.
bool IsInsidePicture(const PixelRect& rect, int32_t width, int32_t height);

// The pixels of rect in a block of the same form (palette table kept); null when the block is in
// neither form, rect is not inside it or memory runs out.
DibBlock DibCrop(const DibBlock& block, const PixelRect& rect);
