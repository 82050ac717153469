// The EXIF readers on arbitrary bytes: they must stay inside the data; the orientation is always
// one of the eight, a date always the 19 characters of one, a JPEG's EXIF block inside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "codecs/ExifDateTaken.h"
#include "codecs/ExifOrientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto value = static_cast<uint8_t>(ExifOrientation(data, size));
    if (value < 1 || value > 8)
        std::abort();
    const std::string taken = ExifDateTaken(data, size);
    if (!taken.empty() && taken.size() != 19)
        std::abort();
    size_t offset = 0;
    size_t length = 0;
    if (FindJpegExif(data, size, offset, length) && (offset > size || length > size - offset))
        std::abort();
    return 0;
}
