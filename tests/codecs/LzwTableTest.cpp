/*
 * Drives an LZW string table through reset, find, descend and add, and reads its entries directly.
 * Strings form a tree held in an array: a child index leads to the first continuation and sibling
 * indexes chain the others. A find that succeeds is followed by a descend, which moves into the
 * found entry's children. A find that misses is followed by an add, which links the new entry
 * where the search ended and goes back to the roots.
 */
#include <gtest/gtest.h>

#include "codecs/LzwTable.h"

TEST(LzwTable, ResetMakesRootsInOneSiblingList)
{
    LzwTable table;
    LzwReset(table, 4);
    for (int32_t i = 0; i < 4; ++i) {
        const LzwEntry& e = table.entries[static_cast<size_t>(i)];
        EXPECT_EQ(e.nValue, i);
        EXPECT_EQ(e.nPrefix, -1);
        EXPECT_EQ(e.nSibling, i + 1);
        EXPECT_EQ(e.nChild, -3);
    }
    // With 4 roots, entries 4 and 5 hold no strings, so the first added one takes index 6.
    EXPECT_EQ(table.entries[4].nValue, -1);
    EXPECT_EQ(table.entries[4].nSibling, -3);
    EXPECT_EQ(table.entries[5].nValue, -4);
    EXPECT_EQ(table.entries[4095].nChild, -4);
    EXPECT_EQ(table.nextFree, 6);
}

TEST(LzwTable, MissesLinkNewEntriesAsFirstChildOrAsLastSibling)
{
    LzwTable table;
    LzwReset(table, 4);
    // "2" then "1": no continuation of "2" yet.
    ASSERT_TRUE(LzwFind(table, 2));
    LzwDescend(table);
    EXPECT_EQ(table.currentNode, -3);
    EXPECT_FALSE(LzwFind(table, 1));
    // The state records how the search missed, and the add depends on it: -5 here, where "2" has
    // no children, and -6 below, where a child list ran out.
    EXPECT_EQ(table.state, -5);
    LzwAdd(table, 1);
    EXPECT_EQ(table.entries[6].nValue, 1);
    EXPECT_EQ(table.entries[6].nPrefix, 2);
    EXPECT_EQ(table.entries[2].nChild, 6);
    EXPECT_EQ(table.pending, 1);
    EXPECT_EQ(table.currentNode, 0);
    EXPECT_EQ(table.prefix, -1);
    EXPECT_EQ(table.lastFound, -1);
    EXPECT_EQ(table.nextFree, 7);

    // "2" then "0": the list of "2"'s continuations ends without a match at entry 6.
    ASSERT_TRUE(LzwFind(table, 2));
    LzwDescend(table);
    EXPECT_EQ(table.currentNode, 6);
    EXPECT_FALSE(LzwFind(table, 0));
    EXPECT_EQ(table.state, -6);
    EXPECT_EQ(table.currentNode, 6);
    LzwAdd(table, 0);
    EXPECT_EQ(table.entries[6].nSibling, 7);

    // Both continuations are found now.
    ASSERT_TRUE(LzwFind(table, 2));
    LzwDescend(table);
    ASSERT_TRUE(LzwFind(table, 0));
    EXPECT_EQ(table.lastFound, 7);
}

TEST(LzwTable, ResetForgetsEveryAddedString)
{
    LzwTable table;
    LzwReset(table, 256);
    ASSERT_TRUE(LzwFind(table, 9));
    LzwDescend(table);
    ASSERT_FALSE(LzwFind(table, 9));
    LzwAdd(table, 9);
    LzwReset(table, 256);
    ASSERT_TRUE(LzwFind(table, 9));
    LzwDescend(table);
    EXPECT_EQ(table.currentNode, -3);
    EXPECT_FALSE(LzwFind(table, 9));
    // Entry 258 is the first free one after 256 roots, so it held the added string until the
    // second reset.
    EXPECT_EQ(table.entries[258].nValue, -4);
}

TEST(LzwTable, AFullTableAddsNothingButStillRestartsAtTheRoots)
{
    LzwTable table;
    LzwReset(table, 256);
    // One past the last index, 4095, which stands for a full table without adding thousands of
    // strings.
    table.nextFree = 4096;
    ASSERT_TRUE(LzwFind(table, 1));
    LzwDescend(table);
    ASSERT_FALSE(LzwFind(table, 1));
    LzwAdd(table, 1);
    EXPECT_EQ(table.nextFree, 4096);
    EXPECT_EQ(table.pending, 1);
    EXPECT_EQ(table.currentNode, 0);
    ASSERT_TRUE(LzwFind(table, 1));
    LzwDescend(table);
    EXPECT_FALSE(LzwFind(table, 1));
}
