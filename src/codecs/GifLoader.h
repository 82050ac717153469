#pragma once
// Adopts a decoded GIF picture as a clip's picture: its mask makes the transparent index
// transparent (when the file set the flag), and in full-colour mode the picture is expanded.

#include <string>

#include "codecs/GifDecode.h"
#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"

// Success when out holds picture, mask and palettes; otherwise why not (the decoder's reason for
// a null picture), out left empty.
PictureStatus SetFromGifDib(GifDecodeResult decoded, int nColorMode, LoadedPicture& out);

// Reads the ".gif" file at path and adopts it.
PictureStatus LoadGif(const std::string& path, int nColorMode, LoadedPicture& out);
