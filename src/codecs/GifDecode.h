#pragma once
// Reads a GIF87a or GIF89a file into an 8-bit block with a 256-entry table. The last image of
// the file is returned at its own size; the logical screen and image position are ignored.

#include <cstdint>
#include <span>

#include "codecs/PictureStatus.h"
#include "imaging/DibBlock.h"

struct GifDecodeResult {
    DibBlock picture;  // null on failure
    int transparent = 0;  // 1 once any graphic control extension set its transparency flag
    int transparentIndex = 0;  // index of the last graphic control extension read
    PictureStatus status;  // why the picture is null
};

// The whole file's bytes. Failure (null picture, with the reason): empty or short header, short
// colour table, short extension, image descriptor or sub-block (CutShort, or NotThisFormat when
// the file does not start with "GIF"), an image side of 0 or more than kMaxPicturePixels (checked
// before the image is allocated), a minimum code size outside 1..8 (Corrupt), no image
// (NoPicture), memory exhausted. Corrupt code data only ends decoding early; pixels not reached
// stay 0.
GifDecodeResult GifDecode(std::span<const uint8_t> file);
