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
        if (m_bitCount < width) {
            Refill();
            if (m_bitCount < width)
                return -1;
        }
        const int32_t code = static_cast<int32_t>(m_bits & ((uint64_t{1} << width) - 1));
        m_bits >>= width;
        m_bitCount -= width;
        return code;
    }

private:
    // Eight bytes at a time while eight remain. Bits above the count are the stream's own next
    // bits, so loading them again at the same place changes nothing.
    void Refill()
    {
        if (m_data.size() - m_pos >= 8) {
            m_bits |= LoadLE64(m_data.data() + m_pos) << m_bitCount;
            const int taken = (63 - m_bitCount) >> 3;
            m_pos += static_cast<size_t>(taken);
            m_bitCount += 8 * taken;
            return;
        }
        while (m_bitCount <= 56 && m_pos < m_data.size()) {
            m_bits |= uint64_t{m_data[m_pos++]} << m_bitCount;
            m_bitCount += 8;
        }
    }

    static uint64_t LoadLE64(const uint8_t* p)
    {
        uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, p, sizeof v);
        } else {
            for (int i = 7; i >= 0; --i)
                v = v << 8 | p[i];
        }
        return v;
    }

    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
    uint64_t m_bits = 0;
    int m_bitCount = 0;
};

inline void StoreLE64(uint8_t* p, uint64_t v)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof v);
    } else {
        for (int i = 0; i < 8; ++i, v >>= 8)
            p[i] = static_cast<uint8_t>(v);
    }
}

constexpr uint16_t kNoChunk = 0xFFFF;
constexpr int32_t kLongestString = kLzwTableSize + 1;
// A string is written eight bytes at a time; its last store may run this far past its end, with
// zeros (a chunk's unused bytes are zero), over pixels not reached yet.
constexpr uint32_t kOverrun = 7;

// What the decoder keeps per code besides the dictionary entry: the string cut into chunks of
// eight bytes from its start, so that writing it takes a store per chunk instead of a load per
// byte along the prefix chain.
struct CodeString {
    uint64_t tail = 0;  // the last chunk's bytes (1 to 8), first byte lowest, the rest 0
    uint16_t length = 0;  // of the whole string
    uint16_t chunkPrev = kNoChunk;  // the code of the string before the last chunk
    uint8_t first = 0;  // the string's first byte
};

struct CodeStrings {
    std::array<CodeString, kLzwTableSize> of;

    void SetRoots(int32_t clearCode)
    {
        for (int32_t i = 0; i < clearCode; ++i)
            of[static_cast<size_t>(i)] = {static_cast<uint64_t>(i), 1, kNoChunk, static_cast<uint8_t>(i)};
    }

    void Add(int32_t code, int32_t prefix, int32_t value)
    {
        const auto byte = static_cast<uint8_t>(value);
        CodeString& added = of[static_cast<size_t>(code)];
        if (prefix < 0) {
            added = {byte, 1, kNoChunk, byte};
            return;
        }
        const CodeString& p = of[static_cast<size_t>(prefix)];
        const unsigned used = p.length % 8u;
        if (used == 0)
            added = {byte, static_cast<uint16_t>(p.length + 1), static_cast<uint16_t>(prefix), p.first};
        else
            added = {p.tail | uint64_t{byte} << (8 * used), static_cast<uint16_t>(p.length + 1), p.chunkPrev, p.first};
    }

    // Writes the string of code from out onwards, and up to kOverrun zeros after it.
    void Write(int32_t code, uint8_t* out) const
    {
        const CodeString* s = &of[static_cast<size_t>(code)];
        size_t at = s->length - ((s->length - 1u) % 8u + 1u);
        StoreLE64(out + at, s->tail);
        while (s->chunkPrev != kNoChunk) {
            s = &of[s->chunkPrev];
            at -= 8;
            StoreLE64(out + at, s->tail);
        }
    }
};

// The string a code stands for, with its length.
struct DecodedString {
    int32_t code = 0;
    uint32_t length = 0;

    // Leaves up to kOverrun zeros after the string.
    void Write(const CodeStrings& strings, uint8_t* out) const { strings.Write(code, out); }
};

// Where decoded pixels go: straight into the picture's rows, in the order the image stores them
// (interlaced images in the four passes), so no second full-size buffer is needed.
class PixelSink {
public:
    PixelSink(uint8_t* bits, uint32_t width, uint32_t height, bool interlaced)
        : m_bits(bits), m_width(width), m_stride(DibRowStride(width)), m_remaining(uint64_t{width} * height),
          m_rowOrder(height)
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

    // The usual case: the string and the zeros its last store runs past it fit in the row, so it
    // goes straight in.
    bool TryPutInRow(const CodeStrings& strings, const DecodedString& string)
    {
        if (m_x + string.length + kOverrun > m_width)
            return false;
        string.Write(strings, m_row + m_x);
        m_x += string.length;
        m_remaining -= string.length;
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
            m_x += chunk;
            m_remaining -= chunk;
            if (m_x == m_width && m_remaining != 0) {
                m_x = 0;
                ++m_bufferRow;
                SelectRow();
            }
        }
    }

private:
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

// A standard LZW dictionary: after every code but the first since a clear, the new entry is the
// previous code's string followed by the first byte of this code's string, and the code width
// follows the table's size. A code one past the table names exactly that new entry.
void DecodeImage(std::span<const uint8_t> data, int32_t clearCode, PixelSink& sink)
{
    auto strings = std::make_unique<CodeStrings>();
    strings->SetRoots(clearCode);
    std::vector<uint8_t> scratch(kLongestString + kOverrun);
    CodeReader reader(data);
    int32_t widthCounter = clearCode;
    int32_t nextFree = clearCode + 2;
    int32_t previous = -1;

    while (sink.Remaining() != 0) {
        const int32_t code = reader.Next(widthCounter);
        if (code < 0)
            break;
        if (code == clearCode) {
            widthCounter = clearCode;
            nextFree = clearCode + 2;
            previous = -1;
            continue;
        }
        // The end code, a code beyond the table, or one past it with no previous string to
        // extend (right after a clear): the data is corrupt, or over.
        if (code == clearCode + 1 || code > nextFree || (code == nextFree && previous < 0))
            break;
        if (previous >= 0 && nextFree < kLzwTableSize) {
            const int32_t named = code == nextFree ? previous : code;
            strings->Add(nextFree, previous, strings->of[static_cast<size_t>(named)].first);
            ++nextFree;
        }
        previous = code;

        const DecodedString string{code, strings->of[static_cast<size_t>(code)].length};
        const uint64_t remaining = sink.Remaining();
        if (remaining < string.length) {
            string.Write(*strings, scratch.data());
            sink.PutBytes(scratch.data(), static_cast<uint32_t>(remaining));
            break;
        }
        if (!sink.TryPutInRow(*strings, string)) {
            string.Write(*strings, scratch.data());
            sink.PutBytes(scratch.data(), string.length);
        }
    }
}

}  // namespace

namespace {

GifDecodeResult Refused(std::span<const uint8_t> file, PictureStatus status)
{
    // The reader never asked for the signature; a file without it that fails is named for that.
    if (file.size() < 3 || file[0] != 'G' || file[1] != 'I' || file[2] != 'F')
        status = PictureStatus::Fail(PictureFault::NotThisFormat);
    GifDecodeResult result;
    result.status = status;
    return result;
}

}  // namespace

GifDecodeResult GifDecode(std::span<const uint8_t> file)
{
    const PictureStatus cutShort = PictureStatus::CutShortAt(file.size());
    ByteReader in(file);
    const uint8_t* header = nullptr;
    if (file.empty() || !in.Read(13, header))
        return Refused(file, cutShort);
    PaletteEntries globalTable{};
    if ((header[10] & 0x80) && !ReadColourTable(in, header[10], globalTable))
        return Refused(file, cutShort);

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
                    return Refused(file, cutShort);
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
            return Refused(file, cutShort);
        const uint32_t width = ReadLE16(descriptor + 4);
        const uint32_t height = ReadLE16(descriptor + 6);
        if (const PictureStatus sides = CheckPictureSides(width, height); !sides)
            return Refused(file, sides);
        const uint8_t packed = descriptor[8];
        PaletteEntries table = globalTable;
        if (packed & 0x80) {
            table = PaletteEntries{};
            if (!ReadColourTable(in, packed, table))
                return Refused(file, cutShort);
        }
        picture = DibNew8FromEntries(static_cast<int32_t>(width), static_cast<int32_t>(height), table);
        if (!picture)
            return Refused(file, PictureStatus::Fail(PictureFault::OutOfMemory));
        uint8_t minimumCodeSize = 0;
        if (!in.ReadByte(minimumCodeSize))
            return Refused(file, cutShort);
        if (minimumCodeSize < 1 || minimumCodeSize > 8)
            return Refused(file, PictureStatus::Fail(PictureFault::Corrupt));

        data.clear();
        uint8_t length = 0;
        while (in.ReadByte(length) && length != 0) {
            const uint8_t* block = nullptr;
            if (!in.Read(length, block))
                return Refused(file, cutShort);
            data.insert(data.end(), block, block + length);
        }
        PixelSink sink(DibGetBits(picture.Data()), width, height, (packed & 0x40) != 0);
        DecodeImage(data, 1 << minimumCodeSize, sink);
    }
    if (!picture)
        return Refused(file, PictureStatus::Fail(PictureFault::NoPicture));
    GifDecodeResult result;
    result.picture = std::move(picture);
    result.transparent = transparent;
    result.transparentIndex = transparentIndex;
    return result;
}
