/*
 * Turns the raw bytes of a clip file into picture blocks plus an outline or a mask, and peeks at a
 * file's first word so that a caller can choose a reader. Both readers work alike: lengths are
 * checked against the span before the bytes they cover are read, the picture's header is checked
 * before a block is allocated, and the copied block must then yield a layout. Results gather in a
 * local object that moves to out as the last step, so a failed read leaves out empty.
 */
#include "codecs/ClipFile.h"

#include <cstdio>
#include <cstring>

#include "codecs/PictureFile.h"

#include "imaging/ByteOrder.h"
#include "imaging/DibLayout.h"
#include "imaging/DibQuery.h"

namespace {

constexpr size_t kClipHeaderSize = 8;
constexpr size_t kFileHeaderSize = 14;
// What comes before the mask's rows: the header and 256 table entries of four bytes, 40 + 1024 =
// 1064 bytes.
constexpr size_t kMaskPrefix = kInfoHeaderSize + 1024;

// Outline lines count from 1; a y of 0 or beyond 10000 is taken as the first line.
int32_t OutlineLine(uint16_t y)
{
    return (y < 1 || y > 10000) ? 1 : y;
}

// What a header of a picture in a clip file says before its block is allocated: sides of at least
// one pixel within the limit, and one of the two pixel forms.
PictureStatus CheckPictureHeader(const uint8_t* dib)
{
    // This check reads as far as byte 35 of the header, so callers make sure of 40 bytes first. A
    // picture wrong in both its sides and its pixel form is reported for its sides.
    if (const PictureStatus sides = CheckPictureSides(ReadLE32Signed(dib + 4), ReadLE32Signed(dib + 8)); !sides)
        return sides;
    const uint16_t bitCount = ReadLE16(dib + 14);
    const uint32_t used = ReadLE32(dib + 32);
    // In an 8-bit header a used count of 0 stands for the full 256 entries; a shorter table, say
    // 16 entries, is refused.
    const bool palette = bitCount == 8 && (used == 256 || used == 0);
    const bool trueColour = bitCount == 24 && used == 0;
    if (ReadLE32(dib) != kInfoHeaderSize || ReadLE32(dib + 16) != 0 || !(palette || trueColour))
        return PictureStatus::UnsupportedVariant(PictureVariant::ClipPixelForm);
    return {};
}

}  // namespace

PictureStatus ClipProbe(const std::string& path, int& kind)
{
    PictureStatus status;
    PictureFileHandle file = OpenPictureFile(path, status);
    if (!file) {
        kind = kClipProbeCannotOpen;
        return status;
    }
    uint8_t header[kClipHeaderSize];
    const size_t got = std::fread(header, 1, sizeof header, file.get());
    if (got < sizeof header) {
        // A short count from fread means either a failed read or the end of the file, and ferror
        // tells them apart. The status says cut short for both, so the difference shows in kind
        // alone.
        kind = std::ferror(file.get()) ? kClipProbeReadError : kClipProbeShort;
        return PictureStatus::CutShortAt(got);
    }
    kind = ReadLE16(header);
    return {};
}

int ClipProbeKind(const std::string& path)
{
    int kind = 0;
    ClipProbe(path, kind);
    return kind;
}

int ClipProbeKindBytes(std::span<const uint8_t> file)
{
    return file.size() < kClipHeaderSize ? kClipProbeShort : ReadLE16(file.data());
}

PictureStatus Clp1Read(std::span<const uint8_t> file, Clp1Contents& out)
{
    out = {};
    const PictureStatus cutShort = PictureStatus::CutShortAt(file.size());
    if (file.size() < kClipHeaderSize)
        return cutShort;
    const uint16_t kind = ReadLE16(file.data());
    if (kind != 0 && kind != 11)
        return PictureStatus::UnsupportedVariant(PictureVariant::ClipKind, kind);
    if (ReadLE16(file.data() + 2) != 1)
        return PictureStatus::UnsupportedVariant(PictureVariant::ClipVersion, ReadLE16(file.data() + 2));
    const uint16_t count = ReadLE16(file.data() + 6);
    const size_t pointBytes = 4 * size_t{count};
    if (count > kClp1MaxPoints)
        return PictureStatus::Fail(PictureFault::Corrupt);
    // The header check above keeps this subtraction from wrapping. With 3 points pointBytes is 12,
    // so the "BM" header starts at byte 20 and the DIB at byte 34.
    if (file.size() - kClipHeaderSize < pointBytes + kFileHeaderSize)
        return cutShort;
    const uint8_t* fileHeader = file.data() + kClipHeaderSize + pointBytes;
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return PictureStatus::Fail(PictureFault::Corrupt);
    // The block is 14 bytes longer than the DIB, like a picture read from a BMP file.
    const size_t dibBytes = file.size() - kClipHeaderSize - pointBytes - kFileHeaderSize;
    if (dibBytes < kInfoHeaderSize)
        return cutShort;
    if (PictureStatus header = CheckPictureHeader(fileHeader + kFileHeaderSize); !header)
        return header;

    Clp1Contents contents;
    contents.points.resize(count);
    const uint8_t* p = file.data() + kClipHeaderSize;
    for (auto& point : contents.points) {
        point = {ReadLE16(p), OutlineLine(ReadLE16(p + 2))};
        p += 4;
    }
    contents.picture = DibBlock::Allocate(dibBytes + kFileHeaderSize);
    if (!contents.picture)
        return PictureStatus::Fail(PictureFault::OutOfMemory);
    std::memcpy(contents.picture.Data(), fileHeader + kFileHeaderSize, dibBytes);
    if (!DibLayoutOf(contents.picture))
        return cutShort;
    out = std::move(contents);
    return {};
}

PictureStatus Clp2Read(std::span<const uint8_t> file, Clp2Contents& out)
{
    out = {};
    const PictureStatus cutShort = PictureStatus::CutShortAt(file.size());
    if (file.size() < kClipHeaderSize)
        return cutShort;
    const uint32_t pictureBytes = ReadLE32(file.data() + 4);
    const size_t available = file.size() - kClipHeaderSize;
    // The mask is kept in a block of the picture's length, so it must fit there.
    if (pictureBytes < kMaskPrefix)
        return PictureStatus::Fail(PictureFault::Corrupt);
    // The comparison with available must come first, or the subtraction after it could wrap. The
    // 40 bytes demanded for the mask's header make its biSizeImage readable below.
    if (pictureBytes > available || available - pictureBytes < kInfoHeaderSize)
        return cutShort;
    const uint8_t* pictureData = file.data() + kClipHeaderSize;
    const uint8_t* maskData = pictureData + pictureBytes;
    const uint32_t maskRowBytes = ReadLE32(maskData + 20);  // biSizeImage
    // Keeps the mask copy further down inside its block of pictureBytes. For 5000 bytes the rows
    // may take 5000 - 1064 = 3936; the minimum checked above keeps the subtraction from wrapping.
    if (maskRowBytes > pictureBytes - kMaskPrefix)
        return PictureStatus::Fail(PictureFault::Corrupt);
    // The same mask length is now held against what the file has left after the picture, so the
    // copy does not read past the span.
    if (available - pictureBytes < kMaskPrefix || maskRowBytes > available - pictureBytes - kMaskPrefix)
        return cutShort;
    if (PictureStatus header = CheckPictureHeader(pictureData); !header)
        return header;

    Clp2Contents contents;
    // The kind word is handed on without a check; calling this reader for the right kind is up to
    // the caller.
    contents.kind = ReadLE16(file.data());
    contents.picture = DibBlock::Allocate(pictureBytes);
    contents.mask = DibBlock::Allocate(pictureBytes);
    if (!contents.picture || !contents.mask)
        return PictureStatus::Fail(PictureFault::OutOfMemory);
    std::memcpy(contents.picture.Data(), pictureData, pictureBytes);
    std::memcpy(contents.mask.Data(), maskData, kMaskPrefix + maskRowBytes);

    const auto picture = DibLayoutOf(contents.picture);
    const auto mask = DibLayoutOf(contents.mask);
    if (!picture)
        return cutShort;
    // The mask's own header is judged only here, after the copy: its sides must equal the
    // picture's.
    if (!mask || !mask->IsPalette() || mask->width != picture->width || mask->height != picture->height)
        return PictureStatus::Fail(PictureFault::Corrupt);
    out = std::move(contents);
    return {};
}
