#include "codecs/ExifOrientation.h"

#include <cstring>

#include "codecs/TiffReader.h"

namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kTypeShort = 3;
constexpr uint16_t kTypeLong = 4;

// The orientation value of one IFD entry, or 0 when the entry is not a usable orientation.
uint32_t OrientationValue(const TiffReader& tiff, size_t entry)
{
    uint16_t type = 0;
    uint32_t count = 0;
    if (!tiff.Read16(entry + 2, type) || !tiff.Read32(entry + 4, count) || count == 0)
        return 0;
    if (type == kTypeShort) {
        uint16_t value = 0;
        return tiff.Read16(entry + 8, value) ? value : 0;
    }
    if (type == kTypeLong) {
        uint32_t value = 0;
        return tiff.Read32(entry + 8, value) ? value : 0;
    }
    return 0;
}

}  // namespace

Orientation ExifOrientation(const uint8_t* app1, size_t size)
{
    if (app1 == nullptr || size < sizeof kExifSignature ||
        std::memcmp(app1, kExifSignature, sizeof kExifSignature) != 0)
        return Orientation::Normal;
    TiffReader header(app1 + sizeof kExifSignature, size - sizeof kExifSignature);
    if (!header.ReadByteOrder())
        return Orientation::Normal;
    uint32_t ifd = 0;
    uint16_t entries = 0;
    if (!header.Read32(4, ifd) || !header.Read16(ifd, entries))
        return Orientation::Normal;
    // Only the first directory describes the main picture; the thumbnail's lies in the next one.
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t entry = size_t{ifd} + 2 + kEntrySize * i;
        uint16_t tag = 0;
        if (!header.Read16(entry, tag))
            break;
        if (tag == kOrientationTag)
            return OrientationFromTag(OrientationValue(header, entry));
    }
    return Orientation::Normal;
}
