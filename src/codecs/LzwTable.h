#pragma once
// The LZW dictionary shared by the GIF reader and writer. Both grow it the same way: every byte
// (a pixel value) is matched against the current string's continuations; a miss adds the
// string plus that byte as the next free code and starts matching again from the roots.
//
// Entries keep the classic prefix-tree links (value, prefix, sibling, child). Beside them a
// direct index from (prefix, value) to code answers a search in one step; it gives exactly the
// entry a walk along the sibling list would find, because (prefix, value) pairs are unique.

#include <array>
#include <cstdint>
#include <memory>

struct LzwEntry {
    int32_t nValue;
    int32_t nPrefix;
    int32_t nSibling;
    int32_t nChild;
};

constexpr int32_t kLzwTableSize = 4096;
constexpr int32_t kLzwClearValue = -1;   // nValue of the clear-code entry
constexpr int32_t kLzwNone = -3;         // no sibling / no child / no current node
constexpr int32_t kLzwUnused = -4;       // every field of an unused entry
constexpr int32_t kLzwNoContinuation = -5;  // search state: the current string has no children yet
constexpr int32_t kLzwListEnded = -6;       // search state: the list ended without a match

struct LzwTable {
    std::array<LzwEntry, kLzwTableSize> entries;
    int32_t clearCode = 256;
    int32_t nextFree = 258;
    int32_t currentNode = 0;
    int32_t prefix = -1;
    int32_t lastFound = -1;
    int32_t state = kLzwNoContinuation;
    int32_t pending = -1;
    int32_t widthCounter = 256;

    // Index: childCode[(prefix + 1) * 256 + value] is the code of entry (value, prefix), 0 when
    // absent (code 0 is a root and never anyone's child; roots are found by rootCode).
    std::unique_ptr<uint16_t[]> childCode;
    std::array<int32_t, 256> rootCode;
    // Last entry of each code's child list, and of the root list, so a new entry is linked at
    // the end exactly where a failed walk would have stopped.
    std::array<int32_t, kLzwTableSize> lastChild;
    int32_t lastRoot = 0;

    LzwTable();
};

// Makes entries 0..clearCode-1 single-byte roots (one sibling list ending at the clear-code
// entry), frees every other entry and starts matching from the roots.
void LzwReset(LzwTable& table, int32_t clearCode);

inline bool LzwFind(LzwTable& table, int32_t value)
{
    if (table.currentNode == kLzwNone) {
        table.state = kLzwNoContinuation;
        return false;
    }
    int32_t code;
    int32_t last;
    if (table.prefix < 0) {
        code = table.rootCode[static_cast<uint8_t>(value)];
        last = table.lastRoot;
    } else {
        code = table.childCode[(static_cast<size_t>(table.prefix) + 1) * 256 + static_cast<uint8_t>(value)];
        if (code == 0)
            code = -1;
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
// to the roots.
void LzwAdd(LzwTable& table, int32_t value);

inline void LzwDescend(LzwTable& table)
{
    table.pending = -1;
    table.prefix = table.currentNode;
    table.currentNode = table.entries[static_cast<size_t>(table.currentNode)].nChild;
}
