/*
 * Turns a year number into the Japanese words for it and puts them into texts with named fields.
 * The zodiac index picks from the character and animal tables, while the numerals are written
 * either digit by digit or in counting form. YearWordsOf gathers the results, and FillYearWords
 * looks them up for each field it meets.
 */
#include "design/YearWords.h"

#include <array>

namespace {

// Both zodiac tables follow the order of EtoIndexOf, so an entry must keep the same place in each.
constexpr std::array<std::string_view, kEtoCount> kEtoCharacters = {"子", "丑", "寅", "卯", "辰", "巳",
                                                                    "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, kEtoCount> kEtoAnimals = {
    "ねずみ", "うし", "とら", "うさぎ", "たつ", "へび", "うま", "ひつじ", "さる", "とり", "いぬ", "いのしし"};
constexpr std::array<std::string_view, 10> kDigitKanji = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// 令和 began in 2019 (令和元年).
constexpr int kReiwaFirstYear = 2019;

std::string KanjiDigits(int value)
{
    std::string digits = std::to_string(value);
    std::string text;
    // Only digits are written: 2027 becomes 二〇二七, and a minus sign is dropped.
    for (char digit : digits)
        text += digit >= '0' && digit <= '9' ? kDigitKanji[static_cast<size_t>(digit - '0')] : std::string_view{};
    return text;
}

std::string EraYearOf(int year)
{
    // The first year counts as 1 and is written 元; 2027 gives 9, 令和九年. Years before 2019 keep
    // their western form.
    const int reiwa = year - kReiwaFirstYear + 1;
    if (reiwa < 1)
        return std::to_string(year) + "年";
    return "令和" + (reiwa == 1 ? std::string("元") : KanjiNumber(reiwa)) + "年";
}

}  // namespace

int EtoIndexOf(int year)
{
    // The remainder keeps the sign of the difference: 2019 gives -1, which becomes 11 (亥).
    const int offset = (year - 2020) % kEtoCount;
    return offset < 0 ? offset + kEtoCount : offset;
}

std::string_view EtoCharacter(int etoIndex)
{
    // Indexes from 12 up wrap round; a negative one is not allowed, since its remainder stays
    // negative.
    return kEtoCharacters[static_cast<size_t>(etoIndex % kEtoCount)];
}

std::string_view EtoAnimalName(int etoIndex)
{
    return kEtoAnimals[static_cast<size_t>(etoIndex % kEtoCount)];
}

std::string KanjiNumber(int value)
{
    // The counting form covers 1 to 999; other values are written digit by digit.
    if (value <= 0 || value >= 1000)
        return KanjiDigits(value);
    std::string text;
    const int hundreds = value / 100;
    const int tens = value / 10 % 10;
    const int ones = value % 10;
    // A leading one is left out before 百 and 十: 110 is 百十, 245 is 二百四十五.
    if (hundreds > 0)
        text += std::string(hundreds > 1 ? kDigitKanji[static_cast<size_t>(hundreds)] : "") + "百";
    if (tens > 0)
        text += std::string(tens > 1 ? kDigitKanji[static_cast<size_t>(tens)] : "") + "十";
    if (ones > 0)
        text += kDigitKanji[static_cast<size_t>(ones)];
    return text;
}

YearWords YearWordsOf(int year)
{
    const int eto = EtoIndexOf(year);
    YearWords words;
    words.kanjiYear = KanjiDigits(year) + "年";
    words.westernYear = std::to_string(year) + "年";
    words.eraYear = EraYearOf(year);
    words.eto = std::string(EtoCharacter(eto));
    words.etoYear = words.eto + "年";
    return words;
}

std::string FillYearWords(std::string_view text, int year)
{
    const YearWords words = YearWordsOf(year);
    const std::string previousEra = EraYearOf(year - 1);
    const std::string digits = std::to_string(year);
    // The values point at the locals above, which outlive the loop. Each name includes its closing
    // brace, so none is the beginning of another and their order does not matter.
    const std::array<std::pair<std::string_view, const std::string*>, 7> fields = {{
        {"{西暦漢数字}", &words.kanjiYear},
        {"{西暦数字}", &digits},
        {"{西暦}", &words.westernYear},
        {"{和暦}", &words.eraYear},
        {"{干支年}", &words.etoYear},
        {"{干支}", &words.eto},
        {"{前年和暦}", &previousEra},
    }};
    std::string filled;
    size_t at = 0;
    while (at < text.size()) {
        bool replaced = false;
        for (const auto& [name, value] : fields) {
            if (text.substr(at, name.size()) == name) {
                filled += *value;
                at += name.size();
                replaced = true;
                break;
            }
        }
        // Unknown fields and ordinary text are copied byte by byte, which leaves multi-byte
        // characters whole. Inserted words are not searched again.
        if (!replaced)
            filled += text[at++];
    }
    return filled;
}
