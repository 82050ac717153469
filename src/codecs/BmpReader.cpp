#include "codecs/BmpReader.h"

#include <cstring>

#include "codecs/PictureFile.h"
#include "imaging/ByteOrder.h"
#include "imaging/DibQuery.h"

namespace {
constexpr int32_t kMaxSide = 0xFFFF;
constexpr size_t kHeadersSize = kBmpFileHeaderSize + kInfoHeaderSize;

// The largest table a picture of this bit count can use.
uint32_t MaxColors(uint16_t bitCount)
{
    return bitCount == 24 ? 256 : (uint32_t{1} << bitCount);
}

// Where a sound file's rows are: in the file (from its start) and how many bytes they take.
struct RowPlacement {
    uint64_t fileOffset = 0;
    size_t blockOffset = 0;  // where the block keeps them: right after the colour table
    size_t bytes = 0;
};

// Checks both headers (the first 54 bytes of a file of fileSize bytes) and finds the rows.
PictureStatus CheckHeaders(const uint8_t* headers, uint64_t fileSize, RowPlacement& rows)
{
    if (headers[0] != 'B' || headers[1] != 'M')
        return PictureStatus::Fail(PictureFault::NotThisFormat);
    const uint8_t* dib = headers + kBmpFileHeaderSize;
    const uint32_t headerSize = ReadLE32(dib);
    if (headerSize != kInfoHeaderSize)
        return PictureStatus::UnsupportedVariant(PictureVariant::BmpHeader, headerSize);
    if (DibGetCompression(dib) != 0)
        return PictureStatus::UnsupportedVariant(PictureVariant::BmpCompressed, DibGetCompression(dib));
    const uint16_t bitCount = DibGetBitCount(dib);
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        return PictureStatus::UnsupportedVariant(PictureVariant::BmpBitCount, bitCount);
    const int32_t width = DibGetWidth(dib);
    const int32_t height = DibGetHeight(dib);
    if (width > 0 && height < 0)
        return PictureStatus::UnsupportedVariant(PictureVariant::BmpTopDown);
    if (const PictureStatus sides = CheckPictureSides(width, height); !sides)
        return sides;
    if (width > kMaxSide || height > kMaxSide)
        return {.fault = PictureFault::TooLarge, .width = width, .height = height};
    if (ReadLE32(dib + 32) > MaxColors(bitCount))
        return PictureStatus::Fail(PictureFault::Corrupt);

    const size_t tableEnd = DibGetBitsOffset(dib);
    const size_t stride = DibRowStride((static_cast<size_t>(width) * bitCount + 7) / 8);
    rows.blockOffset = tableEnd;
    rows.bytes = stride * static_cast<size_t>(height);
    const uint64_t offBits = ReadLE32(headers + 10);
    const uint64_t tableEndInFile = kBmpFileHeaderSize + uint64_t{tableEnd};
    if (offBits >= tableEndInFile && offBits <= fileSize && rows.bytes <= fileSize - offBits) {
        rows.fileOffset = offBits;
        return {};
    }
    // The block is as long as the whole file, so rows may reach up to the file header's length
    // past the file's end into its zero-filled tail (a file a little short of its last padding).
    const uint64_t blockSize = fileSize;
    if (tableEnd > blockSize || rows.bytes > blockSize - tableEnd)
        return PictureStatus::CutShortAt(fileSize);
    rows.fileOffset = tableEndInFile;
    return {};
}

// Moves rows found after a gap to where the block keeps them.
void PlaceRows(DibBlock& block, const RowPlacement& rows)
{
    const size_t from = static_cast<size_t>(rows.fileOffset) - kBmpFileHeaderSize;
    if (from != rows.blockOffset)
        std::memmove(block.Data() + rows.blockOffset, block.Data() + from, rows.bytes);
}
}  // namespace

PictureStatus BmpRead(const uint8_t* data, size_t size, DibBlock& out)
{
    out.Reset();
    if (data == nullptr || size < 2)
        return PictureStatus::CutShortAt(size);
    if (size < kHeadersSize)
        return data[0] == 'B' && data[1] == 'M' ? PictureStatus::CutShortAt(size)
                                                : PictureStatus::Fail(PictureFault::NotThisFormat);
    RowPlacement rows;
    if (PictureStatus status = CheckHeaders(data, size, rows); !status)
        return status;
    DibBlock block = DibBlock::Allocate(size);
    if (!block)
        return PictureStatus::Fail(PictureFault::OutOfMemory);
    std::memcpy(block.Data(), data + kBmpFileHeaderSize, size - kBmpFileHeaderSize);
    PlaceRows(block, rows);
    out = std::move(block);
    return {};
}

PictureStatus BmpReadFile(const std::string& path, DibBlock& out)
{
    out.Reset();
    PictureStatus status;
    PictureFileHandle file = OpenPictureFile(path, status);
    if (!file)
        return status;
    size_t size = 0;
    if (status = PictureFileLength(file.get(), size); !status)
        return status;
    uint8_t headers[kHeadersSize] = {};
    const size_t got = std::fread(headers, 1, sizeof headers, file.get());
    if (got < 2 || (got < kHeadersSize && headers[0] == 'B' && headers[1] == 'M'))
        return PictureStatus::CutShortAt(got);
    if (got < kHeadersSize)
        return PictureStatus::Fail(PictureFault::NotThisFormat);
    RowPlacement rows;
    if (status = CheckHeaders(headers, size, rows); !status)
        return status;
    // Rows that fit a file no larger than the block cap fit the block too.
    if (size > DibBlock::kMaxBytes)
        return PictureStatus::Fail(PictureFault::TooLarge);

    DibBlock block = DibBlock::Allocate(size);
    if (!block)
        return PictureStatus::Fail(PictureFault::OutOfMemory);
    // Read straight into the block: the file's bytes after the file header, 14 zero bytes left over.
    std::memcpy(block.Data(), headers + kBmpFileHeaderSize, kInfoHeaderSize);
    const size_t want = size - kHeadersSize;
    const size_t read = std::fread(block.Data() + kInfoHeaderSize, 1, want, file.get());
    if (read != want)
        return PictureStatus::CutShortAt(kHeadersSize + read);
    PlaceRows(block, rows);
    out = std::move(block);
    return {};
}
