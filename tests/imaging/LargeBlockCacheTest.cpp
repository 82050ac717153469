/*
 * Takes a mapping from the cache, gives it back and checks which later requests receive it again,
 * and that it is zeroed by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "imaging/LargeBlockCache.h"

TEST(LargeBlockCache, AReusedMappingComesBackClearedAndOnlyForASimilarSize)
{
    // Mappings kept from earlier use would otherwise upset the address comparisons.
    LargeBlockCache::Clear();
    constexpr size_t kSize = size_t{8} << 20;
    const LargeMapping first = LargeBlockCache::Take(kSize);
    ASSERT_NE(first.bytes, nullptr);
    ASSERT_GE(first.mappedBytes, kSize);
    // Without this fill, the zero check below would pass even if nothing were cleared.
    std::memset(first.bytes, 0xAB, first.mappedBytes);
    LargeBlockCache::GiveBack(first);

    // Far smaller: a fresh mapping, the kept one stays for a better fit.
    const LargeMapping small = LargeBlockCache::Take(kSize / 4);
    EXPECT_NE(small.bytes, first.bytes);
    LargeBlockCache::GiveBack(small);

    const LargeMapping again = LargeBlockCache::Take(kSize - 100);
    ASSERT_EQ(again.bytes, first.bytes);
    EXPECT_TRUE(std::all_of(again.bytes, again.bytes + kSize - 100, [](uint8_t b) { return b == 0; }));
    LargeBlockCache::GiveBack(again);
    LargeBlockCache::Clear();
}
