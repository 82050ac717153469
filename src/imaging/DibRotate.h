#pragma once
// Rotation of a picture together with its mask: every shown pixel is mapped forward into a
// square work area, holes between mapped pixels are optionally filled, and the result is
// cropped to the shown pixels. Also the rule by which a rotated clip keeps its display scale.

#include <cstdint>

#include "imaging/CPalette.h"
#include "imaging/DibBlock.h"

struct MaskedPicture {
    DibBlock picture;
    DibBlock mask;
};

// scale: percent (the rotate tool passes 100); angle: whole degrees, positive turns the picture
// counter-clockwise on screen; fill: close the holes. palette: the picture's palette, used only
// for a palette-form picture (its own colour table stands in when the palette is empty).
// Both results null when memory runs out or the mask is not an 8-bit block of the picture's
// size; unchanged copies when the picture is of neither pixel form or its mask shows nothing.
MaskedPicture DibRotateMasked(const DibBlock& picture, const DibBlock& mask, const CPalette& palette, int scale,
                              int angle, bool fill);

struct DisplaySize {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const DisplaySize&) const = default;
};

// The displayed size of a picture rotated from naturalWidth to newWidth x newHeight pixels
// while it was displayed displayWidth wide: the same scale, reduced so that it fits within
// limitWidth x limitHeight (the card's drawing area). Single-precision arithmetic.
DisplaySize RotatedDisplaySize(int32_t displayWidth, int32_t naturalWidth, int32_t newWidth, int32_t newHeight,
                               int32_t limitWidth, int32_t limitHeight);
