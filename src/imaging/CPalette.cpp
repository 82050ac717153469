/*
 * Fills a fixed table of entries and answers copies, nearest-colour searches and comparisons from
 * its first m_count entries, so nothing past that count takes part in a result.
 */
#include "imaging/CPalette.h"

#include <algorithm>

int CPalette::CreatePalette(const PaletteEntry* entries, uint32_t count)
{
    if (count == 0 || count > kMaxEntries || entries == nullptr)
        return 0;
    std::copy(entries, entries + count, m_entries.begin());
    // Entries() hands out the whole array, so without this the tail of a longer earlier palette
    // would still show behind a shorter new one.
    std::fill(m_entries.begin() + count, m_entries.end(), PaletteEntry{});
    m_count = count;
    return 1;
}

uint32_t CPalette::GetPaletteEntries(uint32_t start, uint32_t count, PaletteEntry* out) const
{
    if (start >= m_count || out == nullptr)
        return 0;
    // The check above ensures start < m_count, so the subtraction cannot wrap. With 16 entries,
    // start 10 and count 20 copy 6.
    const uint32_t copied = std::min(count, m_count - start);
    std::copy(m_entries.begin() + start, m_entries.begin() + start + copied, out);
    return copied;
}

uint32_t CPalette::GetNearestPaletteIndex(COLORREF color) const
{
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    uint32_t best = kInvalidIndex;
    int bestDistance = 0;
    for (uint32_t i = 0; i < m_count; ++i) {
        const int dr = m_entries[i].red - red;
        const int dg = m_entries[i].green - green;
        const int db = m_entries[i].blue - blue;
        const int distance = dr * dr + dg * dg + db * db;
        // The first entry is taken whatever its distance, since bestDistance means nothing until
        // then.
        if (best == kInvalidIndex || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

bool CPalette::operator==(const CPalette& other) const
{
    if (m_count != other.m_count)
        return false;
    return std::equal(m_entries.begin(), m_entries.begin() + m_count, other.m_entries.begin(),
                      [](const PaletteEntry& a, const PaletteEntry& b) {
                          return a.red == b.red && a.green == b.green && a.blue == b.blue && a.flags == b.flags;
                      });
}
