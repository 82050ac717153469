#include <gtest/gtest.h>

#include "address/CardYear.h"

TEST(CardYear, ComingNewYearFromNovember)
{
    struct Case {
        int year, month, expected;
    } const cases[] = {
        {2026, 1, 2026}, {2026, 10, 2026}, {2026, 11, 2027}, {2026, 12, 2027}, {1999, 12, 2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardYearOn(c.year, c.month), c.expected) << c.year << "-" << c.month;
}
