#pragma once
// Adopts a picture decoded by a picture library (PNG, HEIF, WebP) as a clip's picture: its
// transparency becomes the mask (a picture without any takes the mask of the other kinds, pure
// white transparent), and in 256-colour mode the picture is reduced.

#include <cstddef>
#include <cstdint>
#include <string>

#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"
#include "codecs/RgbaRows.h"

// Success when out holds picture, mask and palettes; otherwise why not, with out left empty.
PictureStatus SetFromRgbaPicture(RgbaPicture decoded, int nColorMode, LoadedPicture& out);

// Reads HEIF or WebP bytes, or the file at path, and adopts the picture.
PictureStatus LoadHeifBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out);
PictureStatus LoadHeif(const std::string& path, int nColorMode, LoadedPicture& out);
PictureStatus LoadWebpBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out);
PictureStatus LoadWebp(const std::string& path, int nColorMode, LoadedPicture& out);
