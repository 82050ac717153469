// The GIF reader and its loader on arbitrary bytes, in both colour modes. Whatever is adopted must
// be a picture in one of the two forms with a mask of its size, all rows inside their blocks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AdoptedPictureCheck.h"
#include "codecs/GifLoader.h"
#include "imaging/DibQuery.h"

namespace {
// Adopting copies the picture whole; past this many pixels that only costs the fuzzer time.
constexpr uint64_t kAdoptedPixelLimit = uint64_t{1} << 22;

// An image descriptor can announce a picture of a billion pixels in a few bytes; allocating and
// clearing its block under the sanitizers only costs the fuzzer time, so the harness skips them.
bool AnnouncesHugePicture(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i + 9 <= size; ++i) {
        if (data[i] != 0x2C)
            continue;
        const uint64_t width = uint64_t(data[i + 5]) | uint64_t(data[i + 6]) << 8;
        const uint64_t height = uint64_t(data[i + 7]) | uint64_t(data[i + 8]) << 8;
        if (width * height > kAdoptedPixelLimit * 4)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (AnnouncesHugePicture(data, size))
        return 0;
    const std::span<const uint8_t> bytes(data, size);
    GifDecodeResult decoded = GifDecode(bytes);
    if (decoded.status.Ok() != static_cast<bool>(decoded.picture))
        std::abort();
    if (!decoded.picture)
        return 0;
    const auto layout = DibLayoutOf(decoded.picture);
    if (!layout || !layout->IsPalette())
        std::abort();
    if (uint64_t(layout->width) * uint64_t(layout->height) > kAdoptedPixelLimit)
        return 0;
    for (const int mode : {kColorModeTrueColor, kColorMode256}) {
        LoadedPicture picture;
        CheckStatus(SetFromGifDib(GifDecode(bytes), mode, picture), picture);
    }
    return 0;
}
