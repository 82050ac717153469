/*
 * Copies a block's colour table into a logical palette, checking each size before the bytes it
 * covers are read.
 */
#include "imaging/DibPalette.h"

#include "imaging/DibQuery.h"

int DibCreatePalette(const DibBlock& block, CPalette& palette)
{
    if (!block || block.Size() < kCoreHeaderSize)
        return 0;
    const uint8_t* dib = block.Data();
    const bool info = DibHasInfoHeader(dib);
    const size_t headerBytes = info ? kInfoHeaderSize : kCoreHeaderSize;
    if (block.Size() < headerBytes)
        return 0;
    const uint32_t count = DibGetColorCount(dib) & 0xFFFF;
    const size_t entryBytes = info ? 4 : 3;
    // A full table after a core header ends at 12 + 3 * 256 = 780 bytes.
    if (count == 0 || count > CPalette::kMaxEntries || headerBytes + entryBytes * count > block.Size())
        return 0;
    const uint8_t* table = dib + headerBytes;
    PaletteEntries entries{};
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* quad = table + entryBytes * i;
        // Table entries store blue first, palette entries red first.
        entries[i] = {quad[2], quad[1], quad[0], 0};
    }
    return palette.CreatePalette(entries.data(), count);
}
