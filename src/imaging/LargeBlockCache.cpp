#include "imaging/LargeBlockCache.h"

#include <sys/mman.h>

#include <array>
#include <cstring>
#include <mutex>

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kMaxKept = 4;
constexpr size_t kMaxKeptBytes = size_t{256} << 20;

struct Kept {
    std::mutex lock;
    std::array<LargeMapping, kMaxKept> mappings{};
    size_t bytes = 0;
};

// Never destroyed: blocks held by other statics may be given back during exit.
Kept& TheKept()
{
    static Kept& kept = *new Kept;
    return kept;
}

size_t RoundToHugePages(size_t size)
{
    return (size + kHugePage - 1) / kHugePage * kHugePage;
}

LargeMapping MapFresh(size_t size)
{
    const size_t length = RoundToHugePages(size);
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    // Huge pages make a first touch of a large block about thirty times cheaper.
    madvise(mapped, length, MADV_HUGEPAGE);
    return {static_cast<uint8_t*>(mapped), length};  // fresh anonymous pages arrive zeroed
}

// The smallest kept mapping that holds size bytes without wasting more than half of itself.
LargeMapping TakeKept(size_t size)
{
    Kept& kept = TheKept();
    const std::lock_guard<std::mutex> guard(kept.lock);
    LargeMapping* best = nullptr;
    for (LargeMapping& m : kept.mappings)
        if (m.bytes != nullptr && m.mappedBytes >= size && m.mappedBytes / 2 <= size &&
            (best == nullptr || m.mappedBytes < best->mappedBytes))
            best = &m;
    if (best == nullptr)
        return {};
    const LargeMapping taken = *best;
    *best = {};
    kept.bytes -= taken.mappedBytes;
    return taken;
}

}  // namespace

LargeMapping LargeBlockCache::Take(size_t size)
{
    LargeMapping mapping = TakeKept(size);
    if (mapping.bytes == nullptr) {
        mapping = MapFresh(size);
        if (mapping.bytes == nullptr) {
            // What is kept may be just what the system is missing.
            Clear();
            mapping = MapFresh(size);
        }
        return mapping;
    }
    std::memset(mapping.bytes, 0, size);
    return mapping;
}

void LargeBlockCache::GiveBack(LargeMapping mapping)
{
    if (mapping.bytes == nullptr)
        return;
    {
        Kept& kept = TheKept();
        const std::lock_guard<std::mutex> guard(kept.lock);
        if (kept.bytes + mapping.mappedBytes <= kMaxKeptBytes)
            for (LargeMapping& slot : kept.mappings)
                if (slot.bytes == nullptr) {
                    slot = mapping;
                    kept.bytes += mapping.mappedBytes;
                    return;
                }
    }
    munmap(mapping.bytes, mapping.mappedBytes);
}

void LargeBlockCache::Clear()
{
    Kept& kept = TheKept();
    const std::lock_guard<std::mutex> guard(kept.lock);
    for (LargeMapping& m : kept.mappings)
        if (m.bytes != nullptr) {
            munmap(m.bytes, m.mappedBytes);
            m = {};
        }
    kept.bytes = 0;
}
