#include "codecs/GifEncode.h"

#include <bit>
#include <memory>

#include "codecs/DibReduceTo8.h"
#include "codecs/LzwTable.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibQuery.h"

namespace {

constexpr int32_t kClearCode = 256;
constexpr int32_t kEndCode = 257;
// The writer clears before the table fills, so the largest code it uses is 4093.
constexpr int32_t kClearAt = 4094;

// Codes go out least significant bit first at the width of (next free code - 1).
class BitWriter {
public:
    explicit BitWriter(size_t pixelCount)
    {
        m_out.reserve(pixelCount * 2 + 16);
        // One zero byte and a single pending 1 bit: together the 9-bit clear code 256.
        m_out.push_back(0);
        m_bits = 1;
        m_count = 1;
    }

    void PutCode(int32_t code, int32_t nextFree)
    {
        const int width = std::bit_width(static_cast<uint32_t>(nextFree - 1));
        m_bits |= (static_cast<uint64_t>(code) & ((uint64_t{1} << width) - 1)) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_out.push_back(static_cast<uint8_t>(m_bits));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    // Zero bits until a byte has just been completed: a whole zero byte on a byte boundary.
    std::vector<uint8_t> Finish()
    {
        m_out.push_back(static_cast<uint8_t>(m_bits));
        return std::move(m_out);
    }

private:
    std::vector<uint8_t> m_out;
    uint64_t m_bits = 0;
    int m_count = 0;
};

struct CompressState {
    size_t position = 0;
    bool finished = false;
};

// One run between clear codes. The input holds the pixels and a zero byte after them; taking
// that byte ends the data.
void CompressRun(LzwTable& table, const uint8_t* input, size_t pixelCount, CompressState& state, BitWriter& out)
{
    for (;;) {
        int32_t value = table.pending;
        if (value < 0) {
            value = input[state.position++];
            if (state.position == pixelCount + 1) {
                // An empty picture has no string to end.
                if (table.lastFound >= 0)
                    out.PutCode(table.lastFound, table.nextFree);
                state.finished = true;
                return;
            }
            if (table.nextFree == kClearAt) {
                --state.position;
                out.PutCode(table.lastFound, table.nextFree);
                return;
            }
        }
        if (LzwFind(table, value)) {
            LzwDescend(table);
        } else {
            out.PutCode(table.lastFound, table.nextFree);
            LzwAdd(table, value);
        }
    }
}

struct PictureRows {
    const uint8_t* dib = nullptr;
    const uint8_t* bits = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The palette form with its 256-entry table, rows inside the block.
bool ReadPaletteRows(const DibBlock& picture, PictureRows& rows)
{
    if (picture.Size() < kPaletteDibPrefix || !DibHasInfoHeader(picture.Data()))
        return false;
    const uint8_t* dib = picture.Data();
    if (DibGetBitCount(dib) != 8 || DibGetColorCount(dib) != 256 || DibGetWidth(dib) < 0 || DibGetHeight(dib) < 0)
        return false;
    rows.dib = dib;
    rows.width = static_cast<uint32_t>(DibGetWidth(dib));
    rows.height = static_cast<uint32_t>(DibGetHeight(dib));
    const size_t offset = DibGetBitsOffset(dib);
    const size_t stride = DibRowStride(rows.width);
    if (offset > picture.Size() || (rows.height != 0 && stride > (picture.Size() - offset) / rows.height))
        return false;
    rows.bits = dib + offset;
    return true;
}

void AppendLE16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

namespace {
// input holds count pixels and two zero bytes after them; the first zero byte marks the end.
std::vector<uint8_t> CompressPadded(const std::vector<uint8_t>& input, size_t count)
{
    auto table = std::make_unique<LzwTable>();
    BitWriter out(count);
    CompressState state;
    do {
        LzwReset(*table, kClearCode);
        CompressRun(*table, input.data(), count, state, out);
        if (!state.finished) {
            ++table->nextFree;
            out.PutCode(kClearCode, table->nextFree);
        }
    } while (state.position < count + 1);
    ++table->nextFree;
    out.PutCode(kEndCode, table->nextFree);
    return out.Finish();
}
}  // namespace

std::vector<uint8_t> GifCompress(std::span<const uint8_t> pixels)
{
    std::vector<uint8_t> input(pixels.size() + 2);
    std::copy(pixels.begin(), pixels.end(), input.begin());
    return CompressPadded(input, pixels.size());
}

int GifEncodeBytes(const DibBlock& picture, std::vector<uint8_t>& out)
{
    if (!picture || picture.Size() < kInfoHeaderSize)
        return 0;
    DibBlock reduced;
    const DibBlock* source = &picture;
    if (DibGetBitCount(picture.Data()) == 24 && DibGetColorCount(picture.Data()) == 0) {
        reduced = DibReduceTo8(picture);
        if (!reduced)
            return 0;
        source = &reduced;
    }
    PictureRows rows;
    if (!ReadPaletteRows(*source, rows))
        return 0;

    // The pixels from the top row down, width bytes per row.
    const size_t stride = DibRowStride(rows.width);
    const size_t count = size_t{rows.width} * rows.height;
    std::vector<uint8_t> pixels(count + 2);
    for (uint32_t y = 0; y < rows.height; ++y) {
        const uint8_t* row = rows.bits + stride * (rows.height - 1 - y);
        std::copy(row, row + rows.width, pixels.begin() + static_cast<std::ptrdiff_t>(size_t{rows.width} * y));
    }
    const std::vector<uint8_t> stream = CompressPadded(pixels, count);

    out.clear();
    out.reserve(800 + stream.size() + stream.size() / 255 + 4);
    const char signature[] = "GIF89a";
    out.insert(out.end(), signature, signature + 6);
    AppendLE16(out, rows.width);
    AppendLE16(out, rows.height);
    out.push_back(0xF7);  // global table of 256 entries, 8-bit colour resolution, not sorted
    out.push_back(0);  // background index
    out.push_back(0);  // aspect ratio
    const uint8_t* table = rows.dib + kInfoHeaderSize;
    for (size_t i = 0; i < 256; ++i) {
        out.push_back(table[4 * i + 2]);
        out.push_back(table[4 * i + 1]);
        out.push_back(table[4 * i]);
    }
    out.push_back(0x2C);
    AppendLE16(out, 0);
    AppendLE16(out, 0);
    AppendLE16(out, rows.width);
    AppendLE16(out, rows.height);
    out.push_back(0);  // no local table, not interlaced
    out.push_back(8);  // minimum code size
    size_t left = stream.size();
    const uint8_t* data = stream.data();
    while (left > 255) {
        out.push_back(255);
        out.insert(out.end(), data, data + 255);
        data += 255;
        left -= 255;
    }
    out.push_back(static_cast<uint8_t>(left));
    out.insert(out.end(), data, data + left);
    out.push_back(0);
    out.push_back(0x3B);
    return 1;
}

int GifEncode(const DibBlock& picture, std::ostream& file)
{
    std::vector<uint8_t> bytes;
    if (!GifEncodeBytes(picture, bytes))
        return 0;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    return file.good() ? 1 : 0;
}
