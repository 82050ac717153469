#pragma once
// The words of a year that a card says, computed from the year asked and never stored:
// 二〇二七年, 2027年, 令和九年, 未年 and the animal of the zodiac (干支) the year's stamp shows.

#include <string>
#include <string_view>

inline constexpr int kEtoCount = 12;

// 0 子 (ねずみ) … 7 未 (ひつじ) … 11 亥 (いのしし): 2020 and every twelfth year are 子.
int EtoIndexOf(int year);
std::string_view EtoCharacter(int etoIndex);  // 未
std::string_view EtoAnimalName(int etoIndex);  // ひつじ

struct YearWords {
    std::string kanjiYear;  // 二〇二七年
    std::string westernYear;  // 2027年
    std::string eraYear;  // 令和九年 (令和元年 for 2019)
    std::string etoYear;  // 未年
    std::string eto;  // 未
};

YearWords YearWordsOf(int year);

// 1 一 … 10 十 … 99 九十九: the counting form the era year is written in.
std::string KanjiNumber(int value);

// text with every {西暦漢数字} {西暦数字} {西暦} {和暦} {干支年} {干支} {前年和暦} replaced by the year's
// words ({西暦数字} the digits alone: Happy New Year 2027); the previous year's era for {前年和暦}.
std::string FillYearWords(std::string_view text, int year);
