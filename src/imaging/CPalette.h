#pragma once
// A logical palette of up to 256 colours, standing in for the platform's palette object: made
// from entries, asked for its entries and for the entry nearest to a colour. An empty palette
// (no entries) is the state of a palette object with nothing attached.

#include <cstdint>

#include "imaging/ColorRef.h"
#include "imaging/DibCreate.h"

class CPalette {
public:
    static constexpr uint32_t kMaxEntries = 256;
    // What the nearest-index lookup answers for an empty palette.
    static constexpr uint32_t kInvalidIndex = 0xFFFFFFFF;

    // Replaces the palette with count entries; 0 (and the palette left as it was) when count is
    // 0 or above kMaxEntries.
    int CreatePalette(const PaletteEntry* entries, uint32_t count);
    void DeleteObject() { m_count = 0; }

    bool IsEmpty() const { return m_count == 0; }
    uint32_t GetEntryCount() const { return m_count; }
    // Copies up to count entries from start on; returns how many were copied.
    uint32_t GetPaletteEntries(uint32_t start, uint32_t count, PaletteEntry* out) const;
    // The index of the entry nearest to the colour by squared RGB distance; the lowest index wins
    // a tie. kInvalidIndex when the palette is empty.
    uint32_t GetNearestPaletteIndex(COLORREF color) const;

    const PaletteEntries& Entries() const { return m_entries; }

    bool operator==(const CPalette&) const;

private:
    PaletteEntries m_entries{};
    uint32_t m_count = 0;
};
