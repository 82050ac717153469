#pragma once
// A packed device-independent bitmap held in one owned, zero-initialised byte block:
// 40-byte information header (or a 12-byte core header for blocks read from files),
// colour table, then bottom-up pixel rows padded to 4 bytes. An empty block is the null result.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Gives a block's bytes back the way they were obtained.
struct DibBlockRelease {
    size_t mappedBytes = 0;  // 0: the bytes came from calloc, else from LargeBlockCache
    void operator()(uint8_t* p) const;
};

class DibBlock {
public:
    // No block may be larger than this: a crafted file cannot make us allocate more.
    static constexpr size_t kMaxBytes = size_t{1} << 30;

    DibBlock() = default;
    DibBlock(DibBlock&&) noexcept = default;
    DibBlock& operator=(DibBlock&&) noexcept = default;
    DibBlock(const DibBlock&) = delete;
    DibBlock& operator=(const DibBlock&) = delete;

    // A zero-filled block of the given size; null when size is 0, over kMaxBytes or memory runs out.
    static DibBlock Allocate(size_t size);

    bool IsNull() const { return m_bytes == nullptr; }
    explicit operator bool() const { return m_bytes != nullptr; }

    uint8_t* Data() { return m_bytes.get(); }
    const uint8_t* Data() const { return m_bytes.get(); }
    // The allocated size (what GlobalSize gave for the original's movable blocks).
    size_t Size() const { return m_size; }

    void Reset()
    {
        m_bytes.reset();
        m_size = 0;
    }

private:
    // Large blocks come from LargeBlockCache: huge pages, and memory reused instead of touched
    // afresh, since first-touch page faults otherwise dominate reading a large picture.
    static constexpr size_t kMappedFrom = size_t{4} << 20;

    std::unique_ptr<uint8_t, DibBlockRelease> m_bytes;
    size_t m_size = 0;
};
