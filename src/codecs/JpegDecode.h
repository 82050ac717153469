#pragma once
// Decodes a JPEG file with libjpeg into a 24-bit block: standard header, bottom-up rows, the
// file's first scanline as the top row. Greyscale files are widened by repeating the grey in all
// three channels and CMYK files converted to RGB, so no photo is refused for its colour space.
// A corrupt or unsupported file gives null (libjpeg's message goes to standard error, never to
// the user); a file that merely ends early decodes with the rows libjpeg fills in. A photo whose
// EXIF block names an orientation is turned upright, so the block is the picture as it is seen.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "imaging/DibBlock.h"

DibBlock JpegDecode(const std::string& path);
DibBlock JpegDecodeBytes(const uint8_t* data, size_t size);

// Reduced-size decoding for previews: once the header is read, the chooser is given the upright
// width and height and returns the divisor (1, 2, 4 or 8) by which libjpeg shrinks the picture
// while decoding it, far faster than decoding it whole. Any other divisor gives null.
using JpegScaleChooser = std::function<unsigned(uint32_t width, uint32_t height)>;

struct JpegScaledPicture {
    DibBlock picture;         // null on failure; each side the stored side divided, rounded up
    uint32_t fileWidth = 0;   // the size stored in the file, sides exchanged for a turned photo
    uint32_t fileHeight = 0;
};

JpegScaledPicture JpegDecodeScaled(const std::string& path, JpegScaleChooser chooseScale);
JpegScaledPicture JpegDecodeScaledBytes(const uint8_t* data, size_t size, JpegScaleChooser chooseScale);
