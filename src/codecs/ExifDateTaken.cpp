/*
 * Pulls the date text out of an EXIF payload and finds that payload in a JPEG. The range
 * FindJpegExif reports starts at the EXIF signature, which is what ExifDateTaken expects as its
 * input. From there a TiffReader looks up directory entries, and DateOf turns one into text or an
 * empty string. An empty result for the preferred tag leads on to the fallback tag.
 */
#include "codecs/ExifDateTaken.h"

#include <cstring>

#include "codecs/TiffReader.h"

namespace {

constexpr uint16_t kDateTimeTag = 0x0132;
constexpr uint16_t kExifDirectoryTag = 0x8769;
constexpr uint16_t kDateTimeOriginalTag = 0x9003;
constexpr uint16_t kTypeAscii = 2;
constexpr uint16_t kTypeLong = 4;
constexpr size_t kDateLength = 19;  // "YYYY:MM:DD HH:MM:SS"

// Separator positions accept any non-digit, so "2021-05-03T10:11:12" passes, while a date filled
// with blanks fails at its first character.
bool LooksLikeDate(const uint8_t* p)
{
    for (size_t i = 0; i < kDateLength; ++i) {
        const bool digit = p[i] >= '0' && p[i] <= '9';
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        if (separator ? digit : !digit)
            return false;
    }
    return true;
}

// The date of an ASCII entry of at least 19 characters (always stored at an offset).
std::string DateOf(const TiffReader& tiff, size_t entry)
{
    uint16_t type = 0;
    uint32_t count = 0;
    uint32_t offset = 0;
    // Entry 0 stands for a tag that was not found, so a failed lookup can be passed straight in.
    if (entry == 0 || !tiff.Read16(entry + 2, type) || type != kTypeAscii || !tiff.Read32(entry + 4, count) ||
        count < kDateLength || !tiff.Read32(entry + 8, offset))
        return {};
    const uint8_t* text = tiff.Bytes(offset, kDateLength);
    if (text == nullptr || !LooksLikeDate(text))
        return {};
    return std::string(reinterpret_cast<const char*>(text), kDateLength);
}

}  // namespace

std::string ExifDateTaken(const uint8_t* app1, size_t size)
{
    if (app1 == nullptr || size < sizeof kExifSignature ||
        std::memcmp(app1, kExifSignature, sizeof kExifSignature) != 0)
        return {};
    // TIFF offsets count from the byte-order mark, so the reader must start just past the
    // signature.
    TiffReader tiff(app1 + sizeof kExifSignature, size - sizeof kExifSignature);
    uint32_t first = 0;
    if (!tiff.ReadByteOrder() || !tiff.Read32(4, first))
        return {};
    // The moment of the shot lies in the EXIF directory; the first one's date is when the file
    // was last written, the next best.
    const size_t pointer = tiff.FindEntry(first, kExifDirectoryTag);
    uint16_t type = 0;
    uint32_t exif = 0;
    if (pointer != 0 && tiff.Read16(pointer + 2, type) && type == kTypeLong && tiff.Read32(pointer + 8, exif) &&
        exif != first)
        if (std::string taken = DateOf(tiff, tiff.FindEntry(exif, kDateTimeOriginalTag)); !taken.empty())
            return taken;
    return DateOf(tiff, tiff.FindEntry(first, kDateTimeTag));
}

bool FindJpegExif(const uint8_t* data, size_t size, size_t& offset, size_t& length)
{
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    size_t at = 2;
    // Four readable bytes cover the marker and its length, and keep size - at - 2 from wrapping
    // below.
    while (at + 4 <= size && data[at] == 0xFF) {
        const uint8_t marker = data[at + 1];
        // Start of scan or end of picture: no marker of interest follows.
        if (marker == 0xDA || marker == 0xD9)
            return false;
        // The big-endian length counts its own two bytes: 00 10 gives 16, a payload of 14, and the
        // next marker at + 18.
        const size_t segment = size_t(data[at + 2]) << 8 | data[at + 3];
        if (segment < 2 || segment > size - at - 2)
            return false;
        const size_t payload = at + 4;
        const size_t payloadLength = segment - 2;
        // Other data such as XMP also uses APP1, so the signature decides.
        if (marker == 0xE1 && payloadLength >= sizeof kExifSignature &&
            std::memcmp(data + payload, kExifSignature, sizeof kExifSignature) == 0) {
            offset = payload;
            length = payloadLength;
            return true;
        }
        at = payload + payloadLength;
    }
    return false;
}
