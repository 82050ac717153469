#pragma once
// What every picture loader must hand back when it adopts something: a picture in one of the two
// forms with a mask of its size, all rows inside their blocks. Anything else stops the fuzzer.
#include <cstdlib>

#include "codecs/LoadedPicture.h"
#include "imaging/DibLayout.h"

inline void CheckAdopted(const LoadedPicture& p)
{
    const auto picture = DibLayoutOf(p.picture);
    const auto mask = DibLayoutOf(p.mask);
    if (!picture || !mask || !mask->IsPalette() || picture->width != p.width || picture->height != p.height ||
        mask->width != p.width || mask->height != p.height || p.colorCount != (picture->IsPalette() ? 256 : 0))
        std::abort();
}
