#pragma once
// Reads a PNG file with libpng into a 24-bit block (standard header, bottom-up rows) and its mask.
// Every colour type and bit depth is read: palette, grey and 16-bit files come out as 8-bit
// blue, green, red. Where the file carries transparency (an alpha channel or a tRNS chunk) the
// mask hides exactly the pixels of alpha 0; a partly transparent pixel is shown, its colour laid
// over white, the colour of the card it will most often stand on. A file without transparency
// has no mask here: the loader then gives it the white-is-transparent mask of the other kinds.

#include <cstddef>
#include <cstdint>

#include "imaging/DibBlock.h"

enum class PngFailure {
    None,
    NotPng,  // not a PNG signature
    BadHeader,  // a PNG signature, but libpng refused the header (bad CRC, impossible fields, cut short)
    BadSize,  // a side of zero
    TooLarge,  // a side above 65535 pixels, or more pixels than any picture may hold
    Damaged,  // libpng failed while reading the pixels (bad CRC, truncated data, ...)
    NoMemory,
};

struct PngDecodeResult {
    DibBlock picture;  // null on failure
    DibBlock mask;  // 8-bit, 255 shown and 0 hidden; null when the file has no transparency
    PngFailure failure = PngFailure::None;
    uint32_t width = 0;  // as the header gives them, once it was read
    uint32_t height = 0;
};

PngDecodeResult PngDecodeBytes(const uint8_t* data, size_t size);
