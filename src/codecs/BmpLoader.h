#pragma once
// Adopts a ".bmp" file as a clip's picture: widened to the palette form when it has fewer than
// 256 colours, a mask in which white is transparent, and the caller's colour mode.

#include <cstddef>
#include <cstdint>
#include <string>

#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"

// Success when out holds the picture, its mask and their palettes; otherwise why not, with out
// left empty. nColorMode is kColorModeTrueColor or kColorMode256.
PictureStatus LoadBmp(const std::string& path, int nColorMode, LoadedPicture& out);

// The same for a file already in memory.
PictureStatus LoadBmpBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out);
