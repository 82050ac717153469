#pragma once
// What every picture loader must hand back when it adopts something: a picture in one of the two
// forms with a mask of its size (or, for a picture with no transparent pixel, none and the mark
// that it is shown throughout), all rows inside their blocks, within the pixel limit; and when it
// refuses, a reason with its details. Anything else stops the fuzzer.
#include <cstdlib>

#include "codecs/LoadedPicture.h"
#include "codecs/PictureStatus.h"
#include "imaging/DibLayout.h"

inline void CheckAdopted(const LoadedPicture& p)
{
    const auto picture = DibLayoutOf(p.picture);
    const auto mask = DibLayoutOf(p.mask);
    const bool maskFits =
        p.allShown ? p.mask.IsNull() : mask && mask->IsPalette() && mask->width == p.width && mask->height == p.height;
    if (!picture || !maskFits || picture->width != p.width || picture->height != p.height ||
        p.colorCount != (picture->IsPalette() ? 256 : 0) || p.maskPalette.IsEmpty())
        std::abort();
}

// A refusal must name a cause, with the details that cause carries; a success none.
inline void CheckStatus(const PictureStatus& status, const LoadedPicture& p)
{
    if (status.Ok() != static_cast<bool>(p.picture))
        std::abort();
    const bool withinLimit = status.width > 0 && status.height > 0 && status.width <= 0xFFFF &&
                             status.height <= 0xFFFF &&
                             uint64_t(status.width) <= kMaxPicturePixels / uint64_t(status.height);
    switch (status.fault) {
    case PictureFault::None:
        CheckAdopted(p);
        if (uint64_t(p.width) * uint64_t(p.height) > kMaxPicturePixels)
            std::abort();
        break;
    case PictureFault::BadSize:
        if (status.width > 0 && status.height > 0)
            std::abort();
        break;
    case PictureFault::TooLarge:
        if (withinLimit)
            std::abort();
        break;
    case PictureFault::Unsupported:
        if (status.variant == PictureVariant::None)
            std::abort();
        break;
    default:
        if (status.variant != PictureVariant::None)
            std::abort();
        break;
    }
}
