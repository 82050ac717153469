#pragma once
// What the fuzz targets of the library-backed decoders (HEIF, WebP) share: the decoder's errors
// must come back as a failure with a reason, and whatever the loader adopts, in both colour
// modes, must be whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AdoptedPictureCheck.h"
#include "codecs/RgbaRows.h"

using RgbaDecoder = RgbaPicture (*)(const uint8_t* data, size_t size);
using RgbaBytesLoader = PictureStatus (*)(const uint8_t* data, size_t size, int nColorMode, LoadedPicture& out);

inline int FuzzRgbaDecoder(RgbaDecoder decode, RgbaBytesLoader load, const uint8_t* data, size_t size)
{
    const RgbaPicture decoded = decode(data, size);
    if (decoded.picture.IsNull() == decoded.status.Ok())
        std::abort();
    if (!decoded.picture)
        return 0;
    for (const int mode : {kColorModeTrueColor, kColorMode256}) {
        LoadedPicture picture;
        const PictureStatus status = load(data, size, mode, picture);
        CheckStatus(status, picture);
    }
    return 0;
}
