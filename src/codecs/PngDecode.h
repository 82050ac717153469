#pragma once
// Reads a PNG file with libpng into a 24-bit block (standard header, bottom-up rows) and its mask.
// Every colour type and bit depth is read: palette, grey and 16-bit files come out as 8-bit
// blue, green, red. Where the file carries transparency (an alpha channel or a tRNS chunk) the
// mask hides exactly the pixels of alpha 0; a partly transparent pixel is shown, its colour laid
// over white, the colour of the card it will most often stand on. A file without transparency
// has no mask here: the loader then gives it the white-is-transparent mask of the other kinds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "imaging/DibBlock.h"

enum class PngFailure {
    None,
    CannotOpen,
    NotPng,       // not a PNG signature, or libpng refused the header
    TooLarge,     // a side above 65535 pixels, or a picture larger than any block we hold
    Damaged,      // libpng failed while reading the pixels (bad CRC, truncated data, ...)
    NoMemory,
};

struct PngDecodeResult {
    DibBlock picture;  // null on failure
    DibBlock mask;     // 8-bit, 255 shown and 0 hidden; null when the file has no transparency
    PngFailure failure = PngFailure::None;
};

PngDecodeResult PngDecodeBytes(const uint8_t* data, size_t size);
PngDecodeResult PngDecode(const std::string& path);
