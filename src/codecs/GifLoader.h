#pragma once
// Adopts a decoded GIF picture as a clip's picture: its mask makes the transparent index
// transparent (when the file set the flag), and in full-colour mode the picture is expanded.

#include <string>

#include "codecs/GifDecode.h"
#include "codecs/LoadedPicture.h"

// 1 when out holds picture, mask and palettes; 0 (out left empty) otherwise.
int SetFromGifDib(GifDecodeResult decoded, int nColorMode, LoadedPicture& out);

// Reads the ".gif" file at path and adopts it.
int LoadGif(const std::string& path, int nColorMode, LoadedPicture& out);
