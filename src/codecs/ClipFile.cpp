#include "codecs/ClipFile.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "imaging/ByteOrder.h"
#include "imaging/DibLayout.h"
#include "imaging/DibQuery.h"

namespace {

constexpr size_t kClipHeaderSize = 8;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kMaskPrefix = kInfoHeaderSize + 1024;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Outline lines count from 1; a y of 0 or beyond 10000 is taken as the first line.
int32_t OutlineLine(uint16_t y)
{
    return (y < 1 || y > 10000) ? 1 : y;
}

}  // namespace

int ClipProbeKind(const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return kClipProbeCannotOpen;
    uint8_t header[kClipHeaderSize];
    const size_t got = std::fread(header, 1, sizeof header, file.get());
    if (got < sizeof header)
        return std::ferror(file.get()) ? kClipProbeReadError : kClipProbeShort;
    return ReadLE16(header);
}

int ClipProbeKindBytes(std::span<const uint8_t> file)
{
    return file.size() < kClipHeaderSize ? kClipProbeShort : ReadLE16(file.data());
}

bool Clp1Read(std::span<const uint8_t> file, Clp1Contents& out)
{
    out = {};
    if (file.size() < kClipHeaderSize)
        return false;
    const uint16_t kind = ReadLE16(file.data());
    if ((kind != 0 && kind != 11) || ReadLE16(file.data() + 2) != 1)
        return false;
    const uint16_t count = ReadLE16(file.data() + 6);
    const size_t pointBytes = 4 * size_t{count};
    if (count > kClp1MaxPoints || file.size() - kClipHeaderSize < pointBytes + kFileHeaderSize)
        return false;
    const uint8_t* fileHeader = file.data() + kClipHeaderSize + pointBytes;
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return false;

    Clp1Contents contents;
    contents.points.resize(count);
    const uint8_t* p = file.data() + kClipHeaderSize;
    for (auto& point : contents.points) {
        point = {ReadLE16(p), OutlineLine(ReadLE16(p + 2))};
        p += 4;
    }
    // The block is 14 bytes longer than the DIB, like a picture read from a BMP file.
    const size_t dibBytes = file.size() - kClipHeaderSize - pointBytes - kFileHeaderSize;
    if (dibBytes < kInfoHeaderSize)
        return false;
    contents.picture = DibBlock::Allocate(dibBytes + kFileHeaderSize);
    if (!contents.picture)
        return false;
    std::memcpy(contents.picture.Data(), fileHeader + kFileHeaderSize, dibBytes);
    if (!DibLayoutOf(contents.picture))
        return false;
    out = std::move(contents);
    return true;
}

bool Clp2Read(std::span<const uint8_t> file, Clp2Contents& out)
{
    out = {};
    if (file.size() < kClipHeaderSize)
        return false;
    const uint32_t pictureBytes = ReadLE32(file.data() + 4);
    const size_t available = file.size() - kClipHeaderSize;
    // The mask is kept in a block of the picture's length, so it must fit there.
    if (pictureBytes < kMaskPrefix || pictureBytes > available || available - pictureBytes < kInfoHeaderSize)
        return false;
    const uint8_t* pictureData = file.data() + kClipHeaderSize;
    const uint8_t* maskData = pictureData + pictureBytes;
    const uint32_t maskRowBytes = ReadLE32(maskData + 20);  // biSizeImage
    if (available - pictureBytes < kMaskPrefix || maskRowBytes > pictureBytes - kMaskPrefix ||
        maskRowBytes > available - pictureBytes - kMaskPrefix)
        return false;

    Clp2Contents contents;
    contents.kind = ReadLE16(file.data());
    contents.picture = DibBlock::Allocate(pictureBytes);
    contents.mask = DibBlock::Allocate(pictureBytes);
    if (!contents.picture || !contents.mask)
        return false;
    std::memcpy(contents.picture.Data(), pictureData, pictureBytes);
    std::memcpy(contents.mask.Data(), maskData, kMaskPrefix + maskRowBytes);

    const auto picture = DibLayoutOf(contents.picture);
    const auto mask = DibLayoutOf(contents.mask);
    if (!picture || !mask || !mask->IsPalette() || mask->width != picture->width || mask->height != picture->height)
        return false;
    out = std::move(contents);
    return true;
}
