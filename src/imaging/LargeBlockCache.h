#pragma once
// Memory for large picture blocks. A photograph's block is tens of megabytes, and touching fresh
// pages for the first time costs more than most operations on them; so mappings given back are
// kept (a few, up to a bound) and handed out again, cleared, for the next block of about the same
// size. Used from any thread.

#include <cstddef>
#include <cstdint>

struct LargeMapping {
    uint8_t* bytes = nullptr;  // null when no memory could be had
    size_t mappedBytes = 0;  // at least the size asked for
};

class LargeBlockCache {
public:
    // Zero-filled memory of at least size bytes.
    static LargeMapping Take(size_t size);
    // Keeps the mapping for reuse or unmaps it.
    static void GiveBack(LargeMapping mapping);
    // Unmaps every kept mapping.
    static void Clear();
};
