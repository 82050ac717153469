#pragma once
// Adopts a decoded PNG picture as a clip's picture: its transparency becomes the mask (a file
// without any takes the mask of the other kinds, pure white transparent), and in 256-colour mode
// the picture is reduced.

#include <string>

#include "codecs/LoadedPicture.h"
#include "codecs/PngDecode.h"

// 1 when out holds picture, mask and palettes; 0 (out left empty) otherwise.
int SetFromPngDecoded(PngDecodeResult decoded, int nColorMode, LoadedPicture& out);

// Reads the ".png" file at path and adopts it.
int LoadPng(const std::string& path, int nColorMode, LoadedPicture& out);
