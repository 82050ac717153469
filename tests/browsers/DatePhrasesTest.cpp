// The dates the phrase library offers for the year a card is written for.
#include <gtest/gtest.h>

#include "address/CardYear.h"
#include "browsers/DatePhrases.h"

namespace {

// The phrases follow the address book's card year: from the cut-over day (1 November, or the day
// the user moved it to) the coming New Year is meant.
TEST(DatePhrases, NewYearCardsFollowTheCardYearCutOver)
{
    // The cut-over is shared by the whole process. It is put back at the end because the tests
    // below count on the value in use before; the checks between are EXPECTs, so a failed one
    // still reaches that line.
    const CardYearCutOver before = CardYearCutOverInUse();
    // Cut-over, today, expected year. The cut-over day itself already belongs to the coming year:
    // with 1 November, 31 October 2026 gives 2026 and the next day 2027.
    const std::tuple<CardYearCutOver, CalendarDate, int> cases[] = {
        {{11, 1}, {2026, 1, 5}, 2026},   {{11, 1}, {2026, 10, 31}, 2026},  {{11, 1}, {2026, 11, 1}, 2027},
        {{11, 1}, {2026, 12, 31}, 2027}, {{12, 15}, {2026, 12, 14}, 2026}, {{12, 15}, {2026, 12, 15}, 2027},
        {{9, 1}, {2026, 9, 1}, 2027},
    };
    for (const auto& [cutOver, today, year] : cases) {
        UseCardYearCutOver(cutOver);
        EXPECT_EQ(NewYearCardYear(today), year)
            << cutOver.month << "/" << cutOver.day << ": " << today.month << "/" << today.day;
    }
    UseCardYearCutOver({12, 15});
    // 1 December lies before this later cut-over, so the cards are still for 2026, the eighth year
    // of 令和 (2026 - 2018).
    EXPECT_EQ(InsertableDates(DateInsertion::NewYear, {2026, 12, 1}).front(), "令和八年 元旦");
    UseCardYearCutOver(before);
}

TEST(DatePhrases, SignsOfTheYear)
{
    // 1984 opens a sixty-year cycle and 2043 closes it. In between, the stem repeats every 10
    // years and the animal every 12: 2027 is 43 years on, so stem 3 (丁) and animal 7 (未), counted
    // from 0.
    const std::tuple<int, const char*, const char*> cases[] = {
        {2027, "丁未", "未年"}, {2026, "丙午", "午年"}, {2024, "甲辰", "辰年"},
        {1984, "甲子", "子年"}, {2043, "癸亥", "亥年"},
    };
    for (const auto& [year, sign, animal] : cases) {
        EXPECT_EQ(SexagenaryYear(year), sign) << year;
        EXPECT_EQ(ZodiacAnimalYear(year), animal) << year;
    }
}

TEST(DatePhrases, EraYearsAroundTheChangeOfEra)
{
    // 1 January 2019 was still 平成; the summer of that year was 令和's first; numbers past ten in kanji.
    using Phrases = std::vector<std::string>;
    // November 2018 is past the cut-over, so the card is for 1 January 2019, four months before
    // the era changed on 1 May.
    EXPECT_EQ(DatePhrasesFor(DatePhrases::NewYear, {2018, 11, 1}).front(), "平成 ３１年 １月 １日");
    EXPECT_EQ(DatePhrasesFor(DatePhrases::NewYear, {2018, 11, 1})[1], "平成三十一年 元旦");
    EXPECT_EQ(DatePhrasesFor(DatePhrases::Summer, {2019, 7, 20}),
              (Phrases{"令和元年 盛夏", "令和元年 晩夏", "2019年 盛夏"}));
    EXPECT_EQ(DatePhrasesFor(DatePhrases::NewYear, {2019, 12, 1})[1], "令和二年 元旦");
    // The last day of 平成, and in the next check the first of 令和, whose first year is written 元年
    // instead of with a number.
    EXPECT_EQ(DatePhrasesFor(DatePhrases::Letter, {2019, 4, 30}).front(), "平成 ３１年 ４月 ３０日");
    EXPECT_EQ(DatePhrasesFor(DatePhrases::Letter, {2019, 5, 1}),
              (Phrases{"令和 元年 ５月 １日", "２０１９年 ５月 １日", "二〇一九年 五月 一日", "令和 元年 五月 吉日",
                       "2019年 5月 1日"}));
    EXPECT_EQ(DatePhrasesFor(DatePhrases::Letter, {2040, 11, 20})[3], "令和 二十二年 十一月 吉日");
    EXPECT_TRUE(DatePhrasesFor(DatePhrases::None, {2026, 1, 1}).empty());
}

TEST(DatePhrases, ParsesOnlyRealCalendarDates)
{
    const std::optional<CalendarDate> leap = ParseCalendarDate("2028-02-29");
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->year, 2028);
    EXPECT_EQ(leap->month, 2);
    EXPECT_EQ(leap->day, 29);
    // Refused here are 29 February in a common year (2100 is one, being a century not divisible by
    // 400), a day or month out of range, a one-digit month, a year before 1900, a sign, a trailing
    // space and empty text.
    for (const char* text : {"2026-02-29", "2100-02-29", "2026-04-31", "2026-00-10", "2026-1-05", "1899-12-31",
                             "-026-12-15", "2026-12-15 ", ""})
        EXPECT_FALSE(ParseCalendarDate(text)) << text;
}

}  // namespace

TEST(DatePhrases, InsertableDatesInEachForm)
{
    using Forms = std::vector<std::string>;
    struct Case {
        DateInsertion which;
        CalendarDate today;
        Forms want;
    };
    // The day is passed in, so the results do not depend on the clock. A date before the eras
    // known here, as in 1900, loses its two era forms and keeps the other two.
    const Case cases[] = {
        {DateInsertion::NewYear,
         {2026, 12, 19},
         Forms{"令和九年 元旦", "二〇二七年 一月一日", "2027.1.1", "令和9年1月1日"}},
        // Before the cut-over the cards are for the year that has begun.
        {DateInsertion::NewYear,
         {2027, 8, 31},
         Forms{"令和九年 元旦", "二〇二七年 一月一日", "2027.1.1", "令和9年1月1日"}},
        {DateInsertion::Today,
         {2026, 12, 19},
         Forms{"令和八年 十二月十九日", "二〇二六年 十二月十九日", "2026.12.19", "令和8年12月19日"}},
        {DateInsertion::Today,
         {2019, 5, 1},
         Forms{"令和元年 五月一日", "二〇一九年 五月一日", "2019.5.1", "令和元年5月1日"}},
        {DateInsertion::Today, {1900, 1, 2}, Forms{"一九〇〇年 一月二日", "1900.1.2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsertableDates(c.which, c.today), c.want) << c.today.year << "-" << c.today.month;
}
