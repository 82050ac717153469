/*
 * Turns the card file's bytes into numbers and strings, and back. Reads end in Take, which checks
 * the count against what is left, moves the position and remembers a failure, so a caller may run
 * a series of reads and test once at the end. ReadString decodes its prefix in stages and compares
 * the announced size with the remaining bytes before it copies. The writer appends to its vector
 * and picks the shortest prefix that the reader cannot mistake for a marker.
 */
#include "model/Archive.h"

#include "model/ShiftJis.h"

namespace {
// A length equal to a marker needs the next longer form: 255 is written FF FF 00, and 65534 is
// written FF FF FF FE FF 00 00.
constexpr uint8_t kLongPrefix = 0xFF;
constexpr uint16_t kWidePrefix = 0xFFFE;
constexpr uint16_t kDwordPrefix = 0xFFFF;
}  // namespace

bool ArchiveReader::Take(size_t count, const uint8_t*& where)
{
    // Comparing with Remaining() avoids adding count to the position, which could overflow. After
    // a failure even a read of zero bytes fails, and the position stays put.
    if (m_failed || count > Remaining()) {
        m_failed = true;
        return false;
    }
    where = m_bytes.data() + m_position;
    m_position += count;
    return true;
}

bool ArchiveReader::ReadByte(uint8_t& value)
{
    const uint8_t* p = nullptr;
    if (!Take(1, p))
        return false;
    value = p[0];
    return true;
}

bool ArchiveReader::ReadBytes(size_t count, std::span<const uint8_t>& bytes)
{
    const uint8_t* p = nullptr;
    if (!Take(count, p))
        return false;
    bytes = std::span<const uint8_t>(p, count);
    return true;
}

bool ArchiveReader::ReadWord(uint16_t& value)
{
    const uint8_t* p = nullptr;
    if (!Take(2, p))
        return false;
    value = static_cast<uint16_t>(p[0] | (p[1] << 8));
    return true;
}

bool ArchiveReader::ReadLong(int32_t& value)
{
    const uint8_t* p = nullptr;
    if (!Take(4, p))
        return false;
    // Each byte is made unsigned before its shift, since a top byte of 0x80 or more would reach
    // the sign bit of an int. FF FF FF FF gives -1.
    const uint32_t raw = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    value = static_cast<int32_t>(raw);
    return true;
}

// The prefix after the wide marker: the same three forms, counting characters.
bool ArchiveReader::ReadLength(uint32_t& length)
{
    uint8_t byteLength = 0;
    if (!ReadByte(byteLength))
        return false;
    if (byteLength != kLongPrefix) {
        length = byteLength;
        return true;
    }
    uint16_t wordLength = 0;
    if (!ReadWord(wordLength))
        return false;
    // 0xFFFE is no marker at this point: after the wide marker it is a plain count of 65534
    // characters.
    if (wordLength != kDwordPrefix) {
        length = wordLength;
        return true;
    }
    int32_t longLength = 0;
    if (!ReadLong(longLength))
        return false;
    length = static_cast<uint32_t>(longLength);
    return true;
}

bool ArchiveReader::ReadString(std::string& value)
{
    uint8_t byteLength = 0;
    if (!ReadByte(byteLength))
        return false;
    uint32_t length = byteLength;
    bool wide = false;
    if (byteLength == kLongPrefix) {
        uint16_t wordLength = 0;
        if (!ReadWord(wordLength))
            return false;
        length = wordLength;
        if (wordLength == kWidePrefix) {
            wide = true;
            if (!ReadLength(length))
                return false;
        } else if (wordLength == kDwordPrefix) {
            int32_t longLength = 0;
            if (!ReadLong(longLength))
                return false;
            length = static_cast<uint32_t>(longLength);
        }
    }

    // Checked against what is there before anything is allocated: a prefix may announce up to 4 GB.
    const uint64_t byteCount = wide ? uint64_t{length} * 2 : uint64_t{length};
    const uint8_t* p = nullptr;
    // The comparison is made in 64 bits: 0x80000000 wide characters doubled in 32 bits would wrap
    // to 0 and pass as an empty string.
    if (byteCount > Remaining()) {
        m_failed = true;
        return false;
    }
    if (!Take(static_cast<size_t>(byteCount), p))
        return false;

    if (!wide) {
        value.assign(reinterpret_cast<const char*>(p), length);
        return true;
    }
    // The units are put together low byte first, so neither the host's byte order nor the
    // alignment of p matters.
    std::u16string units(length, u'\0');
    for (uint32_t i = 0; i < length; ++i)
        units[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    // A character Shift-JIS cannot hold becomes '?', as the system's own conversion did.
    value = Utf16ToShiftJisLossy(units);
    return true;
}

void ArchiveWriter::WriteByte(uint8_t value)
{
    m_bytes.push_back(value);
}

void ArchiveWriter::WriteWord(uint32_t value)
{
    m_bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    m_bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void ArchiveWriter::WriteLong(int32_t value)
{
    const auto raw = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<uint8_t>((raw >> shift) & 0xFF));
}

bool ArchiveWriter::WriteString(const std::string& value)
{
    const size_t length = value.size();
    // The length counts bytes, not characters. 254 still fits the single byte, and 65533 is the
    // longest the WORD form takes.
    if (length < kLongPrefix) {
        WriteByte(static_cast<uint8_t>(length));
    } else if (length < kWidePrefix) {
        WriteByte(kLongPrefix);
        WriteWord(static_cast<uint32_t>(length));
    } else if (length < 0xFFFFFFFFu) {
        WriteByte(kLongPrefix);
        WriteWord(kDwordPrefix);
        WriteLong(static_cast<int32_t>(static_cast<uint32_t>(length)));
    } else {
        // Nothing of this string has been appended yet, so the bytes written before it stay whole.
        m_failed = true;
        return false;
    }
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
    return true;
}

void ArchiveWriter::WriteBytes(std::span<const uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}
