#pragma once
// Decodes a JPEG file with libjpeg into a 24-bit block: standard header, bottom-up rows, the
// file's first scanline as the top row. Greyscale files are widened by repeating the grey in all
// three channels and CMYK files converted to RGB, so no photo is refused for its colour space.
// A corrupt or unsupported file gives null with the reason (libjpeg's own message goes to standard
// error, never to the user); a picture of more than kMaxPicturePixels is refused from the header.
// A file whose data is damaged or ends early decodes with what libjpeg could make of it (the
// rest as the library fills it) and says so with the DamagedData warning. A photo whose EXIF
// block names an orientation is turned upright, so the block is the picture as it is seen.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "codecs/PictureStatus.h"
#include "imaging/DibBlock.h"

struct JpegPicture {
    DibBlock picture;         // null on failure
    PictureStatus status;     // why not, or the warning that goes with the picture
    uint32_t fileWidth = 0;   // the size stored in the file, sides exchanged for a turned photo
    uint32_t fileHeight = 0;
};

JpegPicture JpegDecode(const std::string& path);
JpegPicture JpegDecodeBytes(const uint8_t* data, size_t size);

// Reduced-size decoding for previews: once the header is read, the chooser is given the upright
// width and height and returns the divisor (1, 2, 4 or 8) by which libjpeg shrinks the picture
// while decoding it, far faster than decoding it whole; each side of the picture is then the
// stored side divided, rounded up. Any other divisor gives null.
using JpegScaleChooser = std::function<unsigned(uint32_t width, uint32_t height)>;

JpegPicture JpegDecodeScaled(const std::string& path, JpegScaleChooser chooseScale);
JpegPicture JpegDecodeScaledBytes(const uint8_t* data, size_t size, JpegScaleChooser chooseScale);
