// The EXIF orientation reader on arbitrary bytes: it must stay inside the data and always give
// one of the eight orientations.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "codecs/ExifOrientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto value = static_cast<uint8_t>(ExifOrientation(data, size));
    if (value < 1 || value > 8)
        std::abort();
    return 0;
}
