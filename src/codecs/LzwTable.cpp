#include "codecs/LzwTable.h"

#include <algorithm>

LzwTable::LzwTable()
{
    slots.fill(kLzwEmptySlot);
    slotOf.fill(0);
    for (auto& entry : entries)
        entry = {kLzwUnused, kLzwUnused, kLzwUnused, kLzwUnused};
    rootCode.fill(-1);
    lastChild.fill(kLzwNone);
}

void LzwReset(LzwTable& table, int32_t clearCode)
{
    // Only the entries added since the last reset are in the index; clearing just those keeps a
    // reset cheap however often the stream clears.
    for (int32_t code = table.clearCode + 2; code < table.nextFree && code < kLzwTableSize; ++code) {
        const LzwEntry& entry = table.entries[static_cast<size_t>(code)];
        if (entry.nPrefix >= 0)
            table.slots[table.slotOf[static_cast<size_t>(code)]] = kLzwEmptySlot;
        table.lastChild[static_cast<size_t>(code)] = kLzwNone;
    }
    for (int32_t code = 0; code < table.clearCode && code < kLzwTableSize; ++code)
        table.lastChild[static_cast<size_t>(code)] = kLzwNone;

    const int32_t oldClearCode = table.clearCode;
    const int32_t oldNextFree = table.nextFree;
    table.clearCode = clearCode;
    table.rootCode.fill(-1);
    for (int32_t i = 0; i < clearCode; ++i) {
        table.entries[static_cast<size_t>(i)] = {i, -1, i + 1, kLzwNone};
        if (i < 256)
            table.rootCode[static_cast<size_t>(i)] = i;
    }
    table.entries[static_cast<size_t>(clearCode)] = {kLzwClearValue, -1, kLzwNone, kLzwNone};
    // Entries at or above the old next free code were never used since the last reset.
    const int32_t usedEnd = std::min(std::max(oldNextFree, oldClearCode + 1), kLzwTableSize);
    for (int32_t i = clearCode + 1; i < usedEnd; ++i)
        table.entries[static_cast<size_t>(i)] = {kLzwUnused, kLzwUnused, kLzwUnused, kLzwUnused};
    table.lastRoot = clearCode;
    table.nextFree = clearCode + 2;
    table.currentNode = 0;
    table.prefix = -1;
    table.lastFound = -1;
    table.state = kLzwNoContinuation;
    table.pending = -1;
}
