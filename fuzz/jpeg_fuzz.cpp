// The JPEG decoder and its loader on arbitrary bytes, in both colour modes: libjpeg's fatal errors
// must come back as a null picture, and whatever is adopted must be whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AdoptedPictureCheck.h"
#include "codecs/JpegDecode.h"
#include "codecs/JpegLoader.h"

namespace {
// A few header bytes can announce a picture of a billion pixels that libjpeg would then fill in
// row by row; such inputs only cost the fuzzer time, so the harness skips them.
bool AnnouncesHugePicture(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i + 9 <= size; ++i) {
        const uint8_t marker = data[i + 1];
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (data[i] == 0xFF && frame) {
            const uint32_t height = uint32_t(data[i + 5]) << 8 | data[i + 6];
            const uint32_t width = uint32_t(data[i + 7]) << 8 | data[i + 8];
            if (uint64_t{width} * height > (uint64_t{1} << 22))
                return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (AnnouncesHugePicture(data, size))
        return 0;
    const JpegPicture decoded = JpegDecodeBytes(data, size);
    if (decoded.status.Ok() != static_cast<bool>(decoded.picture))
        std::abort();
    if (!decoded.picture)
        return 0;
    const auto layout = DibLayoutOf(decoded.picture);
    if (!layout || layout->IsPalette())
        std::abort();
    for (const int mode : {kColorModeTrueColor, kColorMode256}) {
        LoadedPicture picture;
        const PictureStatus status = SetFromDecodedJpeg(JpegDecodeBytes(data, size), mode, picture);
        CheckStatus(status, picture);
        if (status.warning != decoded.status.warning)
            std::abort();
    }
    return 0;
}
