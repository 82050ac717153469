#include "codecs/ExifOrientation.h"

#include <cstring>

namespace {

constexpr uint8_t kExifSignature[6] = {'E', 'x', 'i', 'f', 0, 0};
constexpr size_t kTiffHeaderSize = 8;
constexpr size_t kEntrySize = 12;
constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kTypeShort = 3;
constexpr uint16_t kTypeLong = 4;

// The TIFF block after the signature, read in its own byte order; every read checks its bounds.
class TiffReader {
public:
    TiffReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool ReadByteOrder()
    {
        if (m_size < kTiffHeaderSize)
            return false;
        if (m_data[0] == 'I' && m_data[1] == 'I')
            m_bigEndian = false;
        else if (m_data[0] == 'M' && m_data[1] == 'M')
            m_bigEndian = true;
        else
            return false;
        uint16_t magic = 0;
        return Read16(2, magic) && magic == 42;
    }

    bool Read16(size_t offset, uint16_t& value) const
    {
        if (offset > m_size || m_size - offset < 2)
            return false;
        const uint8_t* p = m_data + offset;
        value = m_bigEndian ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
        return true;
    }

    bool Read32(size_t offset, uint32_t& value) const
    {
        if (offset > m_size || m_size - offset < 4)
            return false;
        const uint8_t* p = m_data + offset;
        value = m_bigEndian ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                            : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    bool m_bigEndian = false;
};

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
    if (app1 == nullptr || size < sizeof kExifSignature || std::memcmp(app1, kExifSignature, sizeof kExifSignature) != 0)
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
