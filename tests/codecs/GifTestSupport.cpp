/*
 * Writes GIF files byte by byte for the tests and reads files back through giflib as a second
 * decoder. The builder appends to one byte vector in call order and checks nothing, so callers
 * must chain graphic control, image and trailer as the format wants them. For reading, giflib
 * pulls bytes from a vector through a callback, and the frames are copied out before it is closed.
 */
#include "codecs/GifTestSupport.h"

#include <gif_lib.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "imaging/DibQuery.h"

// Finds the smallest bits for which 2 << bits reaches entries: 4 gives 1, 256 gives 7. A count
// between powers rounds up, and the file would then declare more entries than the caller supplied.
uint8_t GifTableSizeBits(size_t entries)
{
    uint8_t bits = 0;
    while ((size_t{2} << bits) < entries)
        ++bits;
    return bits;
}

GifBuilder::GifBuilder(uint16_t screenWidth, uint16_t screenHeight, const std::vector<uint8_t>& globalRgb)
{
    const char signature[] = "GIF89a";
    // Six characters only, which leaves out the literal's terminating zero.
    m_data.assign(signature, signature + 6);
    // 0x80 announces the global table. Twelve colour bytes are four entries, so packed becomes
    // 0x81.
    const uint8_t packed = globalRgb.empty() ? 0 : static_cast<uint8_t>(0x80 | GifTableSizeBits(globalRgb.size() / 3));
    // Sizes are stored low byte first: 300 is written as 0x2C, 0x01.
    Bytes({static_cast<uint8_t>(screenWidth), static_cast<uint8_t>(screenWidth >> 8),
           static_cast<uint8_t>(screenHeight), static_cast<uint8_t>(screenHeight >> 8), packed, 0, 0});
    Bytes(globalRgb);
}

GifBuilder& GifBuilder::Bytes(std::initializer_list<uint8_t> bytes)
{
    m_data.insert(m_data.end(), bytes);
    return *this;
}

GifBuilder& GifBuilder::Bytes(const std::vector<uint8_t>& bytes)
{
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
    return *this;
}

GifBuilder& GifBuilder::GraphicControl(uint8_t packed, uint8_t transparentIndex)
{
    return Bytes({0x21, 0xF9, 4, packed, 0, 0, transparentIndex, 0});
}

GifBuilder& GifBuilder::Image(uint16_t left, uint16_t top, uint16_t width, uint16_t height, bool interlaced,
                              uint8_t minimumCodeSize, const std::vector<uint8_t>& codeStream,
                              const std::vector<uint8_t>& localRgb)
{
    // 0x40 only sets the flag; the caller must have put the rows of codeStream in interlaced order
    // already.
    uint8_t packed = interlaced ? 0x40 : 0;
    if (!localRgb.empty())
        packed |= static_cast<uint8_t>(0x80 | GifTableSizeBits(localRgb.size() / 3));
    Bytes({0x2C, static_cast<uint8_t>(left), static_cast<uint8_t>(left >> 8), static_cast<uint8_t>(top),
           static_cast<uint8_t>(top >> 8), static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8),
           static_cast<uint8_t>(height), static_cast<uint8_t>(height >> 8), packed});
    Bytes(localRgb);
    m_data.push_back(minimumCodeSize);
    // A 600-byte stream becomes sub-blocks of 255, 255 and 90 bytes. An empty stream writes none,
    // leaving only the terminator.
    for (size_t at = 0; at < codeStream.size(); at += 255) {
        const size_t length = std::min<size_t>(255, codeStream.size() - at);
        m_data.push_back(static_cast<uint8_t>(length));
        m_data.insert(m_data.end(), codeStream.begin() + static_cast<std::ptrdiff_t>(at),
                      codeStream.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    m_data.push_back(0);
    return *this;
}

GifBuilder& GifBuilder::Trailer()
{
    m_data.push_back(0x3B);
    return *this;
}

namespace {
// Borrows the vector, which must outlive the giflib handle; position is the next byte to hand out.
struct MemorySource {
    const std::vector<uint8_t>* data;
    size_t position;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int length)
{
    auto* source = static_cast<MemorySource*>(gif->UserData);
    // position never passes the end, so the subtraction cannot wrap. At the end the callback
    // returns fewer bytes than asked, which giflib treats as a read error.
    const size_t available = source->data->size() - source->position;
    const size_t count = std::min(available, static_cast<size_t>(length));
    std::memcpy(out, source->data->data() + source->position, count);
    source->position += count;
    return static_cast<int>(count);
}
}  // namespace

std::vector<GiflibFrame> DecodeWithGiflib(const std::vector<uint8_t>& file)
{
    MemorySource source{&file, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadFromMemory, &error);
    if (gif == nullptr)
        return {};
    std::vector<GiflibFrame> frames;
    // A failed slurp skips the copying but still reaches the close below, so the handle is
    // released either way.
    if (DGifSlurp(gif) == GIF_OK) {
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& image = gif->SavedImages[i];
            GiflibFrame frame;
            frame.left = image.ImageDesc.Left;
            frame.top = image.ImageDesc.Top;
            frame.width = image.ImageDesc.Width;
            frame.height = image.ImageDesc.Height;
            // Copied because closing the file frees RasterBits.
            frame.indices.assign(image.RasterBits, image.RasterBits + size_t(frame.width) * size_t(frame.height));
            const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
            if (map != nullptr)
                for (int c = 0; c < map->ColorCount; ++c)
                    frame.rgb.insert(frame.rgb.end(), {map->Colors[c].Red, map->Colors[c].Green, map->Colors[c].Blue});
            GraphicsControlBlock control;
            // giflib reports -1 when the block's transparency flag is clear, the same value the
            // field keeps when there is no block.
            if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK)
                frame.transparentIndex = control.TransparentColor;
            frames.push_back(std::move(frame));
        }
    }
    DGifCloseFile(gif, &error);
    return frames;
}

uint8_t IndexAt(const DibBlock& block, uint32_t x, uint32_t y)
{
    const uint8_t* dib = block.Data();
    const uint32_t width = static_cast<uint32_t>(DibGetWidth(dib));
    const uint32_t height = static_cast<uint32_t>(DibGetHeight(dib));
    // Rows are stored bottom-up: with height 3, y 0 is stored row 2. One byte per pixel makes the
    // width the unpadded row length; x and y are not range-checked.
    return DibGetBits(dib)[DibRowStride(width) * (height - 1 - y) + x];
}

std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
