#pragma once
// Adopts a ".bmp" file as a clip's picture: widened to the palette form when it has fewer than
// 256 colours, a mask in which white is transparent, and the caller's colour mode.

#include <cstddef>
#include <cstdint>
#include <string>

#include "codecs/LoadedPicture.h"

// 1 when out holds the picture, its mask and their palettes; 0 (out left empty) when the file
// cannot be read or adopted. nColorMode is kColorModeTrueColor or kColorMode256.
int LoadBmp(const std::string& path, int nColorMode, LoadedPicture& out);

// The same for a file already in memory.
int LoadBmpBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out);
