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
    DibBlock picture;  // null on failure
    PictureStatus status;  // why not, or the warning that goes with the picture
    uint32_t fileWidth = 0;  // the size stored in the file, sides exchanged for a turned photo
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

// What a JPEG file's header says, read without decoding it: enough to know whether its data can
// be handed on as it is (to a PDF page) and as what.
struct JpegHeader {
    bool read = false;  // false: not a JPEG header libjpeg could read
    uint32_t width = 0;  // as stored, before any EXIF orientation
    uint32_t height = 0;
    int components = 0;  // 1 grey, 3 colour, 4 CMYK
    bool ycc = false;  // stored as YCbCr (or grey), as PDF readers decode it by default
    bool upright = true;  // no EXIF orientation turns it
};
JpegHeader JpegReadHeader(const uint8_t* data, size_t size);
