#pragma once
// The card file's byte stream: little-endian numbers and strings with a length prefix
// (n < 255: one byte n; n < 65534: 0xFF and a WORD n; otherwise 0xFF, WORD 0xFFFF and a
// 4-byte n). The reader also takes the wide form (0xFF, WORD 0xFFFE, a prefix counting 16-bit
// characters, UTF-16LE) and turns it into Shift-JIS; the writer never produces it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads from a byte range it does not own. The first read that would pass the end (or a string
// whose prefix announces more bytes than are left) marks the reader failed; every later read
// fails too. A failed read leaves its destination unchanged, so whatever was read before stays.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool ReadByte(uint8_t& value);
    bool ReadWord(uint16_t& value);
    bool ReadLong(int32_t& value);
    bool ReadString(std::string& value);
    // The next count bytes, taken as they are.
    bool ReadBytes(size_t count, std::span<const uint8_t>& bytes);
    // What is left, without taking it.
    std::span<const uint8_t> Rest() const { return m_bytes.subspan(m_position); }

    // A WORD stored into a wider or signed member: zero-extended, then converted.
    template <typename Member>
    bool ReadWordInto(Member& member)
    {
        uint16_t word = 0;
        if (!ReadWord(word))
            return false;
        member = static_cast<Member>(word);
        return true;
    }

    bool Failed() const { return m_failed; }
    size_t Position() const { return m_position; }
    size_t Remaining() const { return m_bytes.size() - m_position; }

private:
    bool Take(size_t count, const uint8_t*& where);
    bool ReadLength(uint32_t& length);

    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
    bool m_failed = false;
};

// Appends to a byte vector it owns.
class ArchiveWriter {
public:
    void WriteByte(uint8_t value);
    // Writes the low 16 bits.
    void WriteWord(uint32_t value);
    void WriteLong(int32_t value);
    void WriteBytes(std::span<const uint8_t> bytes);
    // Fails (and marks the writer failed) only for a string of 4 GB or more, which the prefix cannot hold.
    bool WriteString(const std::string& value);

    bool Failed() const { return m_failed; }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    bool m_failed = false;
};
