#pragma once
// Adopts a decoded JPEG picture as a clip's picture: a mask in which exactly the pure white
// pixels are transparent, and the 256-colour reduction in 256-colour mode.

#include <string>

#include "codecs/LoadedPicture.h"

// 1 when out holds picture, mask and palettes; 0 (out left empty) otherwise.
int SetFromJpegDib(DibBlock picture, int nColorMode, LoadedPicture& out);

// Decodes the ".jpg" file at path and adopts it.
int LoadJpeg(const std::string& path, int nColorMode, LoadedPicture& out);
