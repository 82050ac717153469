#include "codecs/BmpReader.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "imaging/ByteOrder.h"
#include "imaging/DibQuery.h"

namespace {
constexpr int32_t kMaxSide = 0xFFFF;

bool HasSignature(const uint8_t* fileHeader)
{
    return fileHeader[0] == 'B' && fileHeader[1] == 'M';
}

// The largest table a picture of this bit count can use.
uint32_t MaxColors(uint16_t bitCount)
{
    return bitCount == 24 ? 256 : (uint32_t{1} << bitCount);
}

// Whether the block read from a file lies inside the model and its rows inside the block, at the
// offset the file header gives.
bool IsSoundPicture(const DibBlock& block, uint32_t offBits)
{
    const uint8_t* dib = block.Data();
    if (ReadLE32(dib) != kInfoHeaderSize || DibGetCompression(dib) != 0)
        return false;
    const uint16_t bitCount = DibGetBitCount(dib);
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        return false;
    const int32_t width = DibGetWidth(dib);
    const int32_t height = DibGetHeight(dib);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    if (ReadLE32(dib + 32) > MaxColors(bitCount))
        return false;

    const size_t bitsOffset = DibGetBitsOffset(dib);
    if (uint64_t{offBits} != kBmpFileHeaderSize + uint64_t{bitsOffset})
        return false;
    const size_t stride = DibRowStride((static_cast<size_t>(width) * bitCount + 7) / 8);
    return bitsOffset <= block.Size() && stride * static_cast<size_t>(height) <= block.Size() - bitsOffset;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

DibBlock BmpRead(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < kBmpFileHeaderSize + kInfoHeaderSize || !HasSignature(data))
        return {};
    DibBlock block = DibBlock::Allocate(size);
    if (!block)
        return block;
    std::memcpy(block.Data(), data + kBmpFileHeaderSize, size - kBmpFileHeaderSize);
    if (!IsSoundPicture(block, ReadLE32(data + 10)))
        return {};
    return block;
}

DibBlock BmpReadFile(const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return {};
    const long length = std::ftell(file.get());
    if (length < 0 || static_cast<unsigned long>(length) < kBmpFileHeaderSize + kInfoHeaderSize ||
        static_cast<unsigned long>(length) > DibBlock::kMaxBytes || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return {};
    uint8_t fileHeader[kBmpFileHeaderSize];
    if (std::fread(fileHeader, 1, sizeof fileHeader, file.get()) != sizeof fileHeader || !HasSignature(fileHeader))
        return {};

    const size_t size = static_cast<size_t>(length);
    DibBlock block = DibBlock::Allocate(size);
    if (!block)
        return block;
    // Read straight into the block: the file's bytes after the file header, 14 zero bytes left over.
    const size_t want = size - kBmpFileHeaderSize;
    if (std::fread(block.Data(), 1, want, file.get()) != want)
        return {};
    if (!IsSoundPicture(block, ReadLE32(fileHeader + 10)))
        return {};
    return block;
}
