#pragma once
// Reads a GIF87a or GIF89a file into an 8-bit block with a 256-entry table. The last image of
// the file is returned at its own size; the logical screen and image position are ignored.

#include <cstdint>
#include <span>

#include "imaging/DibBlock.h"

struct GifDecodeResult {
    DibBlock picture;          // null on failure
    int transparent = 0;       // 1 once any graphic control extension set its transparency flag
    int transparentIndex = 0;  // index of the last graphic control extension read
};

// The whole file's bytes. Failure (null picture): empty or short header, short colour table,
// short extension, image descriptor or sub-block, a minimum code size outside 1..8, no image,
// memory exhausted. Corrupt code data only ends decoding early; pixels not reached stay 0.
GifDecodeResult GifDecode(std::span<const uint8_t> file);
