#include "imaging/DibBlock.h"

#include "imaging/LargeBlockCache.h"

namespace {
// Under AddressSanitizer every block comes from the heap, so that reads past its end are caught
// exactly instead of landing in the rest of a mapped page.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapLargeBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMapLargeBlocks = false;
#else
constexpr bool kMapLargeBlocks = true;
#endif
#else
constexpr bool kMapLargeBlocks = true;
#endif
}  // namespace

void DibBlockRelease::operator()(uint8_t* p) const
{
    if (mappedBytes != 0)
        LargeBlockCache::GiveBack({p, mappedBytes});
    else
        std::free(p);
}

DibBlock DibBlock::Allocate(size_t size)
{
    DibBlock block;
    if (size == 0 || size > kMaxBytes)
        return block;
    if (kMapLargeBlocks && size >= kMappedFrom) {
        const LargeMapping mapping = LargeBlockCache::Take(size);
        if (mapping.bytes != nullptr) {
            block.m_bytes =
                std::unique_ptr<uint8_t, DibBlockRelease>(mapping.bytes, DibBlockRelease{mapping.mappedBytes});
            block.m_size = size;
        }
        return block;
    }
    // calloc lets blocks arrive as fresh zero pages instead of being cleared by hand.
    block.m_bytes.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
    if (block.m_bytes)
        block.m_size = size;
    return block;
}
