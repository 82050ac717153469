#include "codecs/GifDecode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "codecs/LzwTable.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"

namespace {

constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kGraphicControlLabel = 0xF9;
constexpr int32_t kLongestString = kLzwTableSize + 1;

// A string to emit: the chain of entry `chain`, then `appended` when it is not -1.
struct DecodedString {
    int32_t chain = -1;
    int32_t length = 0;
    int32_t appended = -1;
};

void WriteChain(const LzwTable& table, int32_t code, uint8_t* last)
{
    while (code >= 0) {
        const LzwEntry& entry = table.entries[static_cast<size_t>(code)];
        *last-- = static_cast<uint8_t>(entry.nValue);
        code = entry.nPrefix;
    }
}

// Sequential reads over the file's bytes; a read that finds too few bytes reports it.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : m_data(data) {}

    bool AtEnd() const { return m_pos >= m_data.size(); }
    size_t Position() const { return m_pos; }

    bool Read(size_t count, const uint8_t*& out)
    {
        if (count > m_data.size() - m_pos)
            return false;
        out = m_data.data() + m_pos;
        m_pos += count;
        return true;
    }
    bool ReadByte(uint8_t& out)
    {
        if (AtEnd())
            return false;
        out = m_data[m_pos++];
        return true;
    }
    // Skipping past the end leaves the reader at the end, which stops the block loop.
    void Skip(size_t count) { m_pos = count > m_data.size() - m_pos ? m_data.size() : m_pos + count; }

private:
    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

void SkipSubBlocks(ByteReader& in)
{
    uint8_t length = 0;
    while (in.ReadByte(length) && length != 0)
        in.Skip(length);
}

bool ReadColourTable(ByteReader& in, uint8_t packed, PaletteEntries& table)
{
    const size_t entries = size_t{2} << (packed & 0x07);
    const uint8_t* rgb = nullptr;
    if (!in.Read(3 * entries, rgb))
        return false;
    for (size_t i = 0; i < entries; ++i)
        table[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 0};
    return true;
}

// Codes are packed least significant bit first; the width follows a counter of the codes read
// since the last clear, so it grows exactly where a standard decoder's does.
class CodeReader {
public:
    explicit CodeReader(std::span<const uint8_t> data) : m_data(data) {}

    // -1 when the data cannot supply a whole code.
    int32_t Next(int32_t& widthCounter)
    {
        if (widthCounter < kLzwTableSize - 1)
            ++widthCounter;
        const int width = std::bit_width(static_cast<uint32_t>(widthCounter));
        while (m_bitCount < width) {
            if (m_pos >= m_data.size())
                return -1;
            m_bits |= uint64_t{m_data[m_pos++]} << m_bitCount;
            m_bitCount += 8;
        }
        const int32_t code = static_cast<int32_t>(m_bits & ((uint64_t{1} << width) - 1));
        m_bits >>= width;
        m_bitCount -= width;
        return code;
    }

private:
    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
    uint64_t m_bits = 0;
    int m_bitCount = 0;
};

// Where decoded pixels go: straight into the picture's rows, in the order the image stores them
// (interlaced images in the four passes), so no second full-size buffer is needed.
class PixelSink {
public:
    PixelSink(uint8_t* bits, uint32_t width, uint32_t height, bool interlaced)
        : m_bits(bits), m_width(width), m_stride(DibRowStride(width)),
          m_remaining(uint64_t{width} * height), m_rowOrder(height)
    {
        uint32_t n = 0;
        if (interlaced) {
            static constexpr uint32_t kStart[] = {0, 4, 2, 1};
            static constexpr uint32_t kStep[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (uint32_t y = kStart[pass]; y < height; y += kStep[pass])
                    m_rowOrder[n++] = y;
        } else {
            for (uint32_t y = 0; y < height; ++y)
                m_rowOrder[y] = y;
        }
        if (m_remaining != 0)
            SelectRow();
    }

    uint64_t Remaining() const { return m_remaining; }

    // Writes the whole string when it fits in the current row (the usual case), written from
    // its last byte back along the prefix chain.
    bool TryPutInRow(const LzwTable& table, const DecodedString& string)
    {
        if (m_x + static_cast<uint32_t>(string.length) > m_width)
            return false;
        uint8_t* last = m_row + m_x + string.length - 1;
        if (string.appended >= 0)
            *last-- = static_cast<uint8_t>(string.appended);
        WriteChain(table, string.chain, last);
        Advance(static_cast<uint32_t>(string.length));
        return true;
    }

    // Writes bytes across row ends; count <= Remaining().
    void PutBytes(const uint8_t* bytes, uint32_t count)
    {
        while (count > 0) {
            const uint32_t chunk = std::min(count, m_width - m_x);
            std::memcpy(m_row + m_x, bytes, chunk);
            bytes += chunk;
            count -= chunk;
            Advance(chunk);
        }
    }

private:
    void Advance(uint32_t count)
    {
        m_x += count;
        m_remaining -= count;
        if (m_x == m_width && m_remaining != 0) {
            m_x = 0;
            ++m_bufferRow;
            SelectRow();
        }
    }

    void SelectRow()
    {
        const size_t dibRow = m_rowOrder.size() - 1 - m_rowOrder[m_bufferRow];
        m_row = m_bits + dibRow * m_stride;
    }

    uint8_t* m_bits;
    uint32_t m_width;
    size_t m_stride;
    uint64_t m_remaining;
    std::vector<uint32_t> m_rowOrder;
    size_t m_bufferRow = 0;
    uint32_t m_x = 0;
    uint8_t* m_row = nullptr;
};

void GatherString(const LzwTable& table, const DecodedString& string, uint8_t* out)
{
    uint8_t* last = out + string.length - 1;
    if (string.appended >= 0)
        *last-- = static_cast<uint8_t>(string.appended);
    WriteChain(table, string.chain, last);
}

// Per-code facts the dictionary does not hold directly: string length and first byte.
struct StringFacts {
    std::array<uint16_t, kLzwTableSize> length;
    std::array<uint8_t, kLzwTableSize> first;
};

// Runs one decoded pixel value through the dictionary's matching steps, growing it as the
// writer would have. False only when the value cannot be matched even from the roots.
bool MatchPixel(LzwTable& table, int32_t value, StringFacts& facts)
{
    if (LzwFind(table, value)) {
        LzwDescend(table);
        return true;
    }
    const int32_t added = table.nextFree;
    LzwAdd(table, value);
    if (table.nextFree != added) {
        const int32_t prefix = table.entries[static_cast<size_t>(added)].nPrefix;
        const size_t at = static_cast<size_t>(added);
        if (prefix < 0) {
            facts.length[at] = 1;
            facts.first[at] = static_cast<uint8_t>(value);
        } else {
            facts.length[at] = static_cast<uint16_t>(facts.length[static_cast<size_t>(prefix)] + 1);
            facts.first[at] = facts.first[static_cast<size_t>(prefix)];
        }
    }
    if (!LzwFind(table, value))
        return false;
    LzwDescend(table);
    return true;
}

void DecodeImage(std::span<const uint8_t> data, int32_t clearCode, PixelSink& sink)
{
    auto table = std::make_unique<LzwTable>();
    auto facts = std::make_unique<StringFacts>();
    for (int32_t i = 0; i < clearCode; ++i) {
        facts->length[static_cast<size_t>(i)] = 1;
        facts->first[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    }
    std::vector<uint8_t> scratch(kLongestString);
    CodeReader reader(data);
    LzwReset(*table, clearCode);
    int32_t previous = -1;

    while (sink.Remaining() != 0) {
        const int32_t code = reader.Next(table->widthCounter);
        if (code < 0)
            return;
        if (code == clearCode) {
            LzwReset(*table, clearCode);
            previous = -1;
            continue;
        }
        if (code == clearCode + 1 || code > table->nextFree)
            return;

        // An existing code stands for its own string; the code one past the table for the
        // previous string followed by that string's first byte.
        DecodedString string;
        if (code < table->nextFree) {
            string = {code, facts->length[static_cast<size_t>(code)], -1};
        } else {
            // Right after a clear, or when the previous code's own string never entered the
            // table, there is no string to extend: the data is corrupt.
            if (previous < 0 || previous >= table->nextFree)
                return;
            const size_t p = static_cast<size_t>(previous);
            string = {previous, facts->length[p] + 1, facts->first[p]};
        }
        const int32_t firstByte = facts->first[static_cast<size_t>(string.chain)];
        const bool entryHoldsString = string.appended < 0;
        const int32_t prefixBefore = table->prefix;

        const uint64_t remaining = sink.Remaining();
        if (remaining < static_cast<uint64_t>(string.length)) {
            GatherString(*table, string, scratch.data());
            sink.PutBytes(scratch.data(), static_cast<uint32_t>(remaining));
            return;
        }
        const bool inRow = sink.TryPutInRow(*table, string);
        if (!inRow) {
            GatherString(*table, string, scratch.data());
            sink.PutBytes(scratch.data(), static_cast<uint32_t>(string.length));
        }

        if (!MatchPixel(*table, firstByte, *facts))
            return;
        // A string whose matching starts at the roots walks its own chain without a miss and
        // ends on its own entry; only a stream from a non-greedy writer needs the slow walk.
        const bool startedAtRoot = table->prefix == firstByte;
        if (startedAtRoot && (entryHoldsString || prefixBefore == previous)) {
            table->lastFound = code;
            table->prefix = code;
            table->currentNode = table->entries[static_cast<size_t>(code)].nChild;
        } else {
            if (inRow)
                GatherString(*table, string, scratch.data());
            for (int32_t i = 1; i < string.length; ++i)
                if (!MatchPixel(*table, scratch[static_cast<size_t>(i)], *facts))
                    return;
        }
        previous = code;
    }
}

}  // namespace

GifDecodeResult GifDecode(std::span<const uint8_t> file)
{
    GifDecodeResult result;
    ByteReader in(file);
    const uint8_t* header = nullptr;
    if (file.empty() || !in.Read(13, header))
        return {};
    PaletteEntries globalTable{};
    if ((header[10] & 0x80) && !ReadColourTable(in, header[10], globalTable))
        return {};

    int transparent = 0;
    int transparentIndex = 0;
    DibBlock picture;
    std::vector<uint8_t> data;
    uint8_t introducer = 0;
    while (in.ReadByte(introducer)) {
        if (introducer == kTrailer)
            break;
        if (introducer == kExtensionIntroducer) {
            uint8_t label = 0;
            if (!in.ReadByte(label))
                break;
            if (label == kGraphicControlLabel) {
                const uint8_t* bytes = nullptr;
                if (!in.Read(6, bytes))
                    return {};
                if (bytes[1] & 0x01)
                    transparent = 1;
                transparentIndex = bytes[4];
            } else {
                // Comments, plain text and application data run to their zero terminator; their
                // bytes may hold anything, including the introducers of other blocks.
                SkipSubBlocks(in);
            }
            continue;
        }
        if (introducer != kImageSeparator)
            continue;

        const uint8_t* descriptor = nullptr;
        if (!in.Read(9, descriptor))
            return {};
        const uint32_t width = ReadLE16(descriptor + 4);
        const uint32_t height = ReadLE16(descriptor + 6);
        const uint8_t packed = descriptor[8];
        PaletteEntries table = globalTable;
        if (packed & 0x80) {
            table = PaletteEntries{};
            if (!ReadColourTable(in, packed, table))
                return {};
        }
        picture = DibNew8FromEntries(static_cast<int32_t>(width), static_cast<int32_t>(height), table);
        if (!picture)
            return {};
        uint8_t minimumCodeSize = 0;
        if (!in.ReadByte(minimumCodeSize) || minimumCodeSize < 1 || minimumCodeSize > 8)
            return {};

        data.clear();
        uint8_t length = 0;
        while (in.ReadByte(length) && length != 0) {
            const uint8_t* block = nullptr;
            if (!in.Read(length, block))
                return {};
            data.insert(data.end(), block, block + length);
        }
        PixelSink sink(DibGetBits(picture.Data()), width, height, (packed & 0x40) != 0);
        DecodeImage(data, 1 << minimumCodeSize, sink);
    }
    if (!picture)
        return {};
    result.picture = std::move(picture);
    result.transparent = transparent;
    result.transparentIndex = transparentIndex;
    return result;
}
