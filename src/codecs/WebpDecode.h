#pragma once
// Decodes a WebP file (lossy or lossless, with or without alpha) with libwebp into a 24-bit block
// and, where the file has alpha, its mask. An animated file gives its first frame as it is shown
// on the canvas. A photo whose EXIF chunk names an orientation is turned upright, as JPEG photos
// are. The sides are checked from the file's header before anything is decoded.

#include <cstddef>
#include <cstdint>

#include "codecs/RgbaRows.h"

RgbaPicture WebpDecodeBytes(const uint8_t* data, size_t size);
