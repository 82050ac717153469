#pragma once
// Decodes a HEIF file (an iPhone's HEIC photo, or AVIF) with libheif: the file's primary picture,
// turned and mirrored as the file says (HEIF carries the orientation in its own boxes, which a
// camera writes in agreement with its EXIF block), as a 24-bit block and, where the picture has
// an alpha plane, its mask. The picture's sides are checked from the file before anything is
// decoded, against the same limit as every other picture.

#include <cstddef>
#include <cstdint>

#include "codecs/RgbaRows.h"

RgbaPicture HeifDecodeBytes(const uint8_t* data, size_t size);
