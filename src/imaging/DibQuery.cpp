/*
 * Reads header fields straight from a DIB's little-endian bytes, choosing offsets and widths by
 * the kind of header. The later queries build on the earlier ones: the bit count can decide the
 * colour count, which gives the table's size, which in turn places the pixel rows.
 */
#include "imaging/DibQuery.h"

#include "imaging/ByteOrder.h"

bool DibHasInfoHeader(const uint8_t* dib)
{
    return ReadLE32(dib) == kInfoHeaderSize;
}

int32_t DibGetWidth(const uint8_t* dib)
{
    // Core sides are unsigned 16-bit values; information-header sides are signed and can come back
    // negative.
    return DibHasInfoHeader(dib) ? ReadLE32Signed(dib + 4) : ReadLE16(dib + 4);
}

int32_t DibGetHeight(const uint8_t* dib)
{
    return DibHasInfoHeader(dib) ? ReadLE32Signed(dib + 8) : ReadLE16(dib + 6);
}

uint16_t DibGetBitCount(const uint8_t* dib)
{
    return DibHasInfoHeader(dib) ? ReadLE16(dib + 14) : ReadLE16(dib + 10);
}

uint32_t DibGetColorCount(const uint8_t* dib)
{
    if (DibHasInfoHeader(dib)) {
        const uint32_t used = ReadLE32(dib + 32);
        if (used != 0)
            return used;
    }
    switch (DibGetBitCount(dib)) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

uint16_t DibGetPaletteBytes(const uint8_t* dib)
{
    const uint32_t entryBytes = DibHasInfoHeader(dib) ? 4 : 3;
    return static_cast<uint16_t>(DibGetColorCount(dib) * entryBytes);
}

uint32_t DibGetCompression(const uint8_t* dib)
{
    return DibHasInfoHeader(dib) ? ReadLE32(dib + 16) : 0;
}

size_t DibGetBitsOffset(const uint8_t* dib)
{
    const size_t headerSize = ReadLE32(dib);
    const uint32_t important = DibHasInfoHeader(dib) ? ReadLE32(dib + 36) : 0;
    // With no colour table, a nonzero field at offset 36 counts 4-byte entries to skip: 3 puts the
    // rows at 40 + 12 = 52.
    if (important != 0 && (DibGetColorCount(dib) & 0xFFFF) == 0)
        return headerSize + size_t{important} * 4;
    return headerSize + DibGetPaletteBytes(dib);
}

uint8_t* DibGetBits(uint8_t* dib)
{
    return dib + DibGetBitsOffset(dib);
}

const uint8_t* DibGetBits(const uint8_t* dib)
{
    return dib + DibGetBitsOffset(dib);
}
