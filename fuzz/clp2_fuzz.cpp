// The CLP2 reader and loader on arbitrary bytes, in both colour modes. Whatever is adopted must be
// a picture in one of the two forms with a mask of its size, all rows inside their blocks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "codecs/ClipLoader.h"
#include "imaging/DibLayout.h"

namespace {
void CheckAdopted(const LoadedPicture& p)
{
    const auto picture = DibLayoutOf(p.picture);
    const auto mask = DibLayoutOf(p.mask);
    if (!picture || !mask || !mask->IsPalette() || picture->width != p.width || picture->height != p.height ||
        mask->width != p.width || mask->height != p.height || p.colorCount != (picture->IsPalette() ? 256 : 0))
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const int mode : {kColorModeTrueColor, kColorMode256}) {
        LoadedPicture picture;
        if (LoadClip2Bytes(std::span<const uint8_t>(data, size), mode, picture))
            CheckAdopted(picture);
    }
    return 0;
}
