#pragma once
// Adopts a decoded JPEG picture as a clip's picture: a mask in which exactly the pure white
// pixels are transparent, and the 256-colour reduction in 256-colour mode.

#include <string>

#include "codecs/JpegDecode.h"
#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"

// Success when out holds picture, mask and palettes; otherwise why not, out left empty.
PictureStatus SetFromJpegDib(DibBlock picture, int nColorMode, LoadedPicture& out);

// Adopts what the decoder made: its reason when it made nothing, and its warning (damaged data)
// beside a picture adopted.
PictureStatus SetFromDecodedJpeg(JpegPicture decoded, int nColorMode, LoadedPicture& out);

// Decodes the ".jpg" file at path and adopts it.
PictureStatus LoadJpeg(const std::string& path, int nColorMode, LoadedPicture& out);
