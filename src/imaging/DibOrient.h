#pragma once
// Turning a true-colour picture the way a camera's orientation tag asks, so that it stands as the
// photographer held the camera. The values are those of the EXIF/TIFF Orientation tag.

#include <cstdint>

#include "imaging/DibBlock.h"

enum class Orientation : uint8_t {
    Normal = 1,
    MirrorLeftRight = 2,
    Rotate180 = 3,
    MirrorTopBottom = 4,
    Transpose = 5,  // mirrored across the diagonal from the top-left corner
    RotateRight = 6,  // shown turned 90 degrees clockwise
    Transverse = 7,  // mirrored across the diagonal from the top-right corner
    RotateLeft = 8,  // shown turned 90 degrees anticlockwise
};

// Normal for any value outside 1..8, as viewers do with a damaged tag.
Orientation OrientationFromTag(uint32_t value);

// True when the upright picture's width is the stored height.
bool OrientationSwapsSides(Orientation orientation);

// Where the upright picture's pixel (x, y), counted from the top left, is stored in a picture of
// width x height stored sides.
void OrientationStoredPosition(Orientation orientation, uint32_t width, uint32_t height, uint32_t x, uint32_t y,
                               uint32_t& sx, uint32_t& sy);

// A new 24-bit block holding the upright picture; null when block is not a 24-bit picture with an
// information header or memory runs out. Normal gives a copy.
DibBlock DibApplyOrientation(const DibBlock& block, Orientation orientation);
