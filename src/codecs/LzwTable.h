#pragma once
// The GIF writer's LZW dictionary: every byte (a pixel value) is matched against the current
// string's continuations; a miss adds the string plus that byte as the next free code and starts
// matching again from the roots. (The reader keeps a standard decoding table of its own, which
// reads any valid stream, not only a greedy writer's.)
//
// Entries keep the classic prefix-tree links (value, prefix, sibling, child). Beside them a small
// hash index from (prefix, value) to code answers a search in a probe or two; it gives exactly
// the entry a walk along the sibling list would find, because (prefix, value) pairs are unique.
// It stays small enough to live in the processor's cache, which a direct 4096 x 256 table does not.

#include <array>
#include <cstddef>
#include <cstdint>

struct LzwEntry {
    int32_t nValue;
    int32_t nPrefix;
    int32_t nSibling;
    int32_t nChild;
};

constexpr int32_t kLzwTableSize = 4096;
constexpr int32_t kLzwClearValue = -1;  // nValue of the clear-code entry
constexpr int32_t kLzwNone = -3;  // no sibling / no child / no current node
constexpr int32_t kLzwUnused = -4;  // every field of an unused entry
constexpr int32_t kLzwNoContinuation = -5;  // search state: the current string has no children yet
constexpr int32_t kLzwListEnded = -6;  // search state: the list ended without a match
constexpr uint32_t kLzwEmptySlot = 0xFFFFFFFF;  // no entry has prefix 4095 and code 4095

struct LzwTable {
    std::array<LzwEntry, kLzwTableSize> entries;
    int32_t clearCode = 256;
    int32_t nextFree = 258;
    int32_t currentNode = 0;
    int32_t prefix = -1;
    int32_t lastFound = -1;
    int32_t state = kLzwNoContinuation;
    int32_t pending = -1;

    // Index of the entries that have a prefix: slots hold (prefix << 8 | value) << 12 | code,
    // kLzwEmptySlot when free, probed linearly from the key's hash. Roots are found by rootCode.
    static constexpr uint32_t kSlotBits = 13;
    static constexpr uint32_t kSlots = 1u << kSlotBits;
    std::array<uint32_t, kSlots> slots;
    std::array<uint16_t, kLzwTableSize> slotOf;  // where each added entry sits in slots
    // The free slot where the last failed search under a prefix stopped, so the entry added
    // right after it goes there without probing again; kSlots when unknown.
    uint32_t missSlot = kSlots;
    uint32_t missKey = 0;
    std::array<int32_t, 256> rootCode;
    // Last entry of each code's child list, and of the root list, so a new entry is linked at
    // the end exactly where a failed walk would have stopped.
    std::array<int32_t, kLzwTableSize> lastChild;
    int32_t lastRoot = 0;

    LzwTable();
};

inline uint32_t LzwSlotKey(int32_t prefix, int32_t value)
{
    return static_cast<uint32_t>(prefix) << 8 | static_cast<uint8_t>(value);
}

inline uint32_t LzwFirstSlot(uint32_t key)
{
    return (key * 0x9E3779B1u) >> (32 - LzwTable::kSlotBits);
}

// The code of entry (value, prefix) for a prefix of 0 or more; -1 when there is none, with the
// free slot that ends the search in table.missSlot.
inline int32_t LzwLookUp(LzwTable& table, int32_t prefix, int32_t value)
{
    const uint32_t key = LzwSlotKey(prefix, value);
    for (uint32_t at = LzwFirstSlot(key);; at = (at + 1) & (LzwTable::kSlots - 1)) {
        const uint32_t slot = table.slots[at];
        if (slot == kLzwEmptySlot) {
            table.missSlot = at;
            table.missKey = key;
            return -1;
        }
        if (slot >> 12 == key)
            return static_cast<int32_t>(slot & 0xFFF);
    }
}

// Makes entries 0..clearCode-1 single-byte roots (one sibling list ending at the clear-code
// entry), frees every other entry and starts matching from the roots.
void LzwReset(LzwTable& table, int32_t clearCode);

inline bool LzwFind(LzwTable& table, int32_t value)
{
    if (table.currentNode == kLzwNone) {
        table.state = kLzwNoContinuation;
        table.missSlot = LzwTable::kSlots;
        return false;
    }
    int32_t code;
    int32_t last;
    if (table.prefix < 0) {
        code = table.rootCode[static_cast<uint8_t>(value)];
        last = table.lastRoot;
    } else {
        code = LzwLookUp(table, table.prefix, value);
        last = table.lastChild[static_cast<size_t>(table.prefix)];
    }
    if (code >= 0) {
        table.currentNode = code;
        table.lastFound = code;
        return true;
    }
    table.state = kLzwListEnded;
    table.currentNode = last;
    return false;
}

// Adds (value, current prefix) when the table has room, then makes value pending and returns
// to the roots. Inline, like the search: both run once per pixel.
inline void LzwAdd(LzwTable& table, int32_t value)
{
    if (table.nextFree < kLzwTableSize) {
        const int32_t code = table.nextFree;
        table.entries[static_cast<size_t>(code)] = {value, table.prefix, kLzwNone, kLzwNone};
        if (table.state == kLzwListEnded)
            table.entries[static_cast<size_t>(table.currentNode)].nSibling = code;
        else if (table.prefix >= 0)
            table.entries[static_cast<size_t>(table.prefix)].nChild = code;
        if (table.prefix >= 0) {
            const uint32_t key = LzwSlotKey(table.prefix, value);
            uint32_t at = table.missSlot;
            if (at >= LzwTable::kSlots || table.missKey != key || table.slots[at] != kLzwEmptySlot) {
                at = LzwFirstSlot(key);
                while (table.slots[at] != kLzwEmptySlot)
                    at = (at + 1) & (LzwTable::kSlots - 1);
            }
            table.slots[at] = key << 12 | static_cast<uint32_t>(code);
            table.slotOf[static_cast<size_t>(code)] = static_cast<uint16_t>(at);
            table.lastChild[static_cast<size_t>(table.prefix)] = code;
        } else {
            table.rootCode[static_cast<uint8_t>(value)] = code;
            table.lastRoot = code;
        }
        ++table.nextFree;
    }
    table.missSlot = LzwTable::kSlots;
    table.pending = value;
    table.currentNode = 0;
    table.prefix = -1;
    table.lastFound = -1;
}

inline void LzwDescend(LzwTable& table)
{
    table.pending = -1;
    table.prefix = table.currentNode;
    table.currentNode = table.entries[static_cast<size_t>(table.currentNode)].nChild;
}
