/*
 * Pins the year that both forms of CardYearOn give a card: the calendar year before the cut-over
 * day, the next one from that day on.
 */
#include <gtest/gtest.h>

#include "address/CardYear.h"

TEST(CardYear, ComingNewYearFromNovember)
{
    // Without a cut-over argument the change falls between October and November: 2026-10 gives
    // 2026 and 2026-11 gives 2027.
    struct Case {
        int year, month, expected;
    } const cases[] = {
        {2026, 1, 2026}, {2026, 10, 2026}, {2026, 11, 2027}, {2026, 12, 2027}, {1999, 12, 2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardYearOn(c.year, c.month), c.expected) << c.year << "-" << c.month;
}

TEST(CardYear, AMovedCutOverAndOddDaysFallBackToFirstNovember)
{
    // The cut-over day itself already counts for the next year. In the last row, obeying 1 January
    // would give 2027 for 5 March; the fallback gives 2026.
    struct Case {
        LocalDate date;
        CardYearCutOver cutOver;
        int expected;
    } const cases[] = {
        {{2026, 11, 30}, {12, 1}, 2026},
        {{2026, 12, 1}, {12, 1}, 2027},
        {{2026, 12, 19}, {12, 20}, 2026},
        {{2026, 12, 20}, {12, 20}, 2027},
        {{2026, 10, 31}, {11, 1}, 2026},
        {{2026, 11, 1}, {11, 1}, 2027},
        // No such day, or a month too early to mean the coming New Year: 1 November.
        {{2026, 11, 5}, {11, 31}, 2027},
        {{2026, 11, 5}, {2, 1}, 2027},
        {{2026, 11, 5}, {0, 0}, 2027},
        {{2026, 3, 5}, {1, 1}, 2026},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardYearOn(c.date, c.cutOver), c.expected)
            << c.date.month << "/" << c.date.day << " from " << c.cutOver.month << "/" << c.cutOver.day;
}
