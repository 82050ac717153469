#pragma once
// Adopts a decoded PNG picture as a clip's picture: its transparency becomes the mask (a file
// without any takes the mask of the other kinds, pure white transparent), and in 256-colour mode
// the picture is reduced. Every decoder failure comes back as the reason the other readers give.

#include <cstddef>
#include <cstdint>
#include <string>

#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"
#include "codecs/PngDecode.h"

// The reason for a failed decode (success for none).
PictureStatus PngFailureStatus(const PngDecodeResult& decoded);

// Success when out holds picture, mask and palettes; otherwise why not, with out left empty.
PictureStatus SetFromPngDecoded(PngDecodeResult decoded, int nColorMode, LoadedPicture& out);

// Reads PNG bytes, or the ".png" file at path, and adopts the picture.
PictureStatus LoadPngBytes(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out);
PictureStatus LoadPng(const std::string& path, int nColorMode, LoadedPicture& out);
