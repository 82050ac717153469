#pragma once
// Reading the TIFF block of an EXIF APP1 payload in its own byte order; every read checks its
// bounds against the data there.

#include <cstddef>
#include <cstdint>

inline constexpr uint8_t kExifSignature[6] = {'E', 'x', 'i', 'f', 0, 0};
inline constexpr size_t kTiffHeaderSize = 8;
inline constexpr size_t kEntrySize = 12;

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

    // The entry of tag in the directory at offset ifd, or 0 when it has none.
    size_t FindEntry(uint32_t ifd, uint16_t tag) const
    {
        uint16_t entries = 0;
        if (!Read16(ifd, entries))
            return 0;
        for (uint32_t i = 0; i < entries; ++i) {
            const size_t entry = size_t{ifd} + 2 + kEntrySize * i;
            uint16_t have = 0;
            if (!Read16(entry, have))
                return 0;
            if (have == tag)
                return entry;
        }
        return 0;
    }

    // length bytes at offset, or null when they are not all there.
    const uint8_t* Bytes(size_t offset, size_t length) const
    {
        return offset <= m_size && m_size - offset >= length ? m_data + offset : nullptr;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    bool m_bigEndian = false;
};
