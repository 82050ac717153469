#pragma once
// Decodes a JPEG file with libjpeg into a 24-bit block: standard header, bottom-up rows, the
// file's first scanline as the top row. Greyscale files are widened by repeating the grey in all
// three channels and CMYK files converted to RGB, so no photo is refused for its colour space.
// A corrupt or unsupported file gives null (libjpeg's message goes to standard error, never to
// the user); a file that merely ends early decodes with the rows libjpeg fills in.

#include <cstddef>
#include <cstdint>
#include <string>

#include "imaging/DibBlock.h"

DibBlock JpegDecode(const std::string& path);
DibBlock JpegDecodeBytes(const uint8_t* data, size_t size);
