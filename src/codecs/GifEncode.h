#pragma once
// Writes a picture as a single-image GIF89a file with a 256-entry global colour table and no
// extensions. A true-colour picture is reduced with DibReduceTo8 for the call; the argument is
// never changed.

#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "imaging/DibBlock.h"

// The LZW code stream (minimum code size 8) for the pixel values in order: a clear code first,
// a clear code whenever the next free code reaches 4094, the end code, and zero bits up to the
// next byte boundary (one whole zero byte when the stream already ends on one).
std::vector<uint8_t> GifCompress(std::span<const uint8_t> pixels);

// The whole file's bytes into out; 1 on success, 0 for a null picture, one in neither the palette
// nor the true-colour form, or memory exhausted.
int GifEncodeBytes(const DibBlock& picture, std::vector<uint8_t>& out);

// Writes the file to an open stream; 0 as above or when the stream reports a write error.
int GifEncode(const DibBlock& picture, std::ostream& file);
