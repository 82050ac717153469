/*
 * Checks the wording of a western year in its Japanese forms: a table of years is run through
 * YearWordsOf and each form compared, then template strings show which brace fields FillYearWords
 * replaces and which it leaves.
 */
#include <gtest/gtest.h>

#include "design/YearWords.h"

namespace {

TEST(YearWords, WordsOfEachYear)
{
    struct Case {
        int year;
        const char* kanji;
        const char* era;
        const char* eto;
    };
    // The first year of the era is 元年, not 一年; later ones count from 2018, so 2027 is 九. 2018
    // itself falls back to digits.
    const Case cases[] = {
        {2019, "二〇一九年", "令和元年", "亥"},   {2020, "二〇二〇年", "令和二年", "子"},
        {2027, "二〇二七年", "令和九年", "未"},   {2028, "二〇二八年", "令和十年", "申"},
        {2029, "二〇二九年", "令和十一年", "酉"}, {2032, "二〇三二年", "令和十四年", "子"},
        {2038, "二〇三八年", "令和二十年", "午"}, {2045, "二〇四五年", "令和二十七年", "丑"},
        {2018, "二〇一八年", "2018年", "戌"},
    };
    for (const Case& c : cases) {
        const YearWords words = YearWordsOf(c.year);
        EXPECT_EQ(words.kanjiYear, c.kanji) << c.year;
        EXPECT_EQ(words.eraYear, c.era) << c.year;
        EXPECT_EQ(words.eto, c.eto) << c.year;
        EXPECT_EQ(words.etoYear, std::string(c.eto) + "年") << c.year;
        EXPECT_EQ(words.westernYear, std::to_string(c.year) + "年") << c.year;
    }
    EXPECT_EQ(EtoAnimalName(EtoIndexOf(2027)), "ひつじ");
    EXPECT_EQ(EtoIndexOf(1900), 0);  // 子, also before 2020
}

TEST(YearWords, FillsEveryFieldAndLeavesOtherBracesAlone)
{
    // {前年和暦} is worded from 2027, the year before the one passed.
    EXPECT_EQ(FillYearWords("{和暦} 元旦 / {西暦漢数字} {干支年}・{干支} {西暦} 昨年={前年和暦} {他}", 2028),
              "令和十年 元旦 / 二〇二八年 申年・申 2028年 昨年=令和九年 {他}");
    // A brace that never closes is copied as it stands.
    EXPECT_EQ(FillYearWords("{和暦", 2027), "{和暦");
    EXPECT_EQ(FillYearWords("Happy New Year {西暦数字}", 2032), "Happy New Year 2032");
}

}  // namespace
