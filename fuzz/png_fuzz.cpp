// The PNG decoder and its loader on arbitrary bytes, in both colour modes: libpng's errors must
// come back as a failure, and whatever is adopted must be whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AdoptedPictureCheck.h"
#include "codecs/PngDecode.h"
#include "codecs/PngLoader.h"

namespace {
// A header may announce a picture of billions of pixels whose rows libpng then waits for; such
// inputs only cost the fuzzer time, so the harness skips them.
bool AnnouncesHugePicture(const uint8_t* data, size_t size)
{
    if (size < 24)
        return false;
    const uint32_t width = uint32_t(data[16]) << 24 | uint32_t(data[17]) << 16 | uint32_t(data[18]) << 8 | data[19];
    const uint32_t height = uint32_t(data[20]) << 24 | uint32_t(data[21]) << 16 | uint32_t(data[22]) << 8 | data[23];
    return uint64_t{width} * height > (uint64_t{1} << 22);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (AnnouncesHugePicture(data, size))
        return 0;
    PngDecodeResult decoded = PngDecodeBytes(data, size);
    if (decoded.picture.IsNull() != (decoded.failure != PngFailure::None))
        std::abort();
    if (!decoded.picture)
        return 0;
    for (const int mode : {kColorModeTrueColor, kColorMode256}) {
        LoadedPicture picture;
        if (LoadPngBytes(data, size, mode, picture))
            CheckAdopted(picture);
    }
    return 0;
}
