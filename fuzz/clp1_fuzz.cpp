// The CLP1 reader and loader on arbitrary bytes, in both colour modes. Whatever is adopted must be
// a picture in one of the two forms with a mask of its size, all rows inside their blocks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AdoptedPictureCheck.h"
#include "codecs/ClipLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const int mode : {kColorModeTrueColor, kColorMode256}) {
        LoadedPicture picture;
        CheckStatus(LoadClip1Bytes(std::span<const uint8_t>(data, size), mode, picture), picture);
    }
    return 0;
}
