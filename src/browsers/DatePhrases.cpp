/*
 * Turns a calendar date into lists of Japanese date phrases. The public functions choose a year or
 * a date and pass it to a phrase builder, which finds the era with EraOf and joins numerals from
 * FullWidth, KanjiDigits or KanjiCount. A date older than the era table gets an empty era name,
 * and the builders then leave out the era phrases or use the Western year. Apart from Today, which
 * reads the clock, the functions here take the date or year from their caller.
 */
#include "browsers/DatePhrases.h"

#include "address/CardYear.h"

#include <array>
#include <charconv>
#include <ctime>

namespace {

struct Era {
    const char* name;
    CalendarDate start;
};

// Newest first; a date takes the first era that began on or before it.
constexpr std::array<Era, 2> kEras = {{
    {"令和", {2019, 5, 1}},
    {"平成", {1989, 1, 8}},
}};

// Compares year, then month, then day; the first part that differs decides, and an equal date
// counts as on the start.
bool OnOrAfter(const CalendarDate& date, const CalendarDate& start)
{
    if (date.year != start.year)
        return date.year > start.year;
    if (date.month != start.month)
        return date.month > start.month;
    return date.day >= start.day;
}

const char* const kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const char* const kFullWidthDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
const char* const kKanjiDigits[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// Needs a number that is not negative, since each character of its decimal form is used as an
// index into the digit table. KanjiDigits has the same need.
std::string FullWidth(int number)
{
    std::string out;
    for (char digit : std::to_string(number))
        out += kFullWidthDigits[digit - '0'];
    return out;
}

// Digit by digit, as years are written in vertical text: 二〇二七.
std::string KanjiDigits(int number)
{
    std::string out;
    for (char digit : std::to_string(number))
        out += kKanjiDigits[digit - '0'];
    return out;
}

// Counted, as era years, months and days are written: 九, 十二, 二十七.
std::string KanjiCount(int number)
{
    // The tens-and-ones form below reaches only 99; larger numbers are written digit by digit.
    if (number >= 100)
        return KanjiDigits(number);
    const int tens = number / 10;
    const int ones = number % 10;
    std::string out;
    // A single ten is written 十 with no 一 before it: 12 has tens 1 and ones 2 and gives 十二, while
    // 27 gives 二十七. A zero in the ones is dropped, so 20 is 二十, but 0 itself still gives 〇.
    if (tens > 1)
        out += kKanjiDigits[tens];
    if (tens > 0)
        out += "十";
    if (ones > 0 || tens == 0)
        out += kKanjiDigits[ones];
    return out;
}

struct EraYear {
    std::string name;
    int year = 0;
};

// The era's first calendar year counts as year 1, however late in it the era began. 2027-01-01
// gives 令和 with 2027 - 2019 + 1 = 9; 2019-04-30 is a day too early for 令和 and gives 平成 with 2019 -
// 1989 + 1 = 31. A date before 1989-01-08 gives an empty name and year 0, so callers test the name
// before using the year.
EraYear EraOf(const CalendarDate& date)
{
    for (const Era& era : kEras)
        if (OnOrAfter(date, era.start))
            return {era.name, date.year - era.start.year + 1};
    return {};
}

// "令和 ９年" or "令和九年"; the first year of an era is 元年.
std::string EraYearText(const EraYear& era, bool kanji, bool spaced)
{
    const std::string number = era.year == 1 ? "元" : kanji ? KanjiCount(era.year) : FullWidth(era.year);
    return era.name + (spaced ? " " : "") + number + "年";
}

std::vector<std::string> NewYearPhrases(const CalendarDate& today)
{
    const int year = NewYearCardYear(today);
    // The era is the one in force on 1 January of the card year, not today's. For 2019 that is 平成
    // 31, as 令和 began only in May.
    const EraYear era = EraOf({year, 1, 1});
    std::vector<std::string> phrases;
    if (!era.name.empty()) {
        phrases.push_back(EraYearText(era, false, true) + " １月 １日");
        phrases.push_back(EraYearText(era, true, false) + " 元旦");
    }
    phrases.push_back(FullWidth(year) + "年 １月 １日");
    phrases.push_back(KanjiDigits(year) + "年 元旦");
    phrases.push_back(std::to_string(year) + "年 1月 1日");
    phrases.push_back(SexagenaryYear(year) + " 元旦");
    phrases.push_back(ZodiacAnimalYear(year) + " 元旦");
    return phrases;
}

std::vector<std::string> DateForms(const CalendarDate& date, bool newYearsDay)
{
    const EraYear era = EraOf(date);
    // Holds "0" when no era was found, but it is used only under the test of the era name below.
    const std::string eraYear = era.year == 1 ? "元" : std::to_string(era.year);
    const std::string monthDay = KanjiCount(date.month) + "月" + KanjiCount(date.day) + "日";
    std::vector<std::string> forms;
    // The flag changes this form alone; the others write the month and day in numbers even for New
    // Year's Day.
    if (!era.name.empty())
        forms.push_back(EraYearText(era, true, false) + " " + (newYearsDay ? "元旦" : monthDay));
    forms.push_back(KanjiDigits(date.year) + "年 " + monthDay);
    forms.push_back(std::to_string(date.year) + "." + std::to_string(date.month) + "." + std::to_string(date.day));
    if (!era.name.empty())
        forms.push_back(era.name + eraYear + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) +
                        "日");
    return forms;
}

std::vector<std::string> SummerPhrases(const CalendarDate& today)
{
    // The era is taken on 1 July whatever the day is today, so the phrases stay the same all year:
    // in April 2019 they already say 令和元年.
    const EraYear era = EraOf({today.year, 7, 1});
    const std::string year = era.name.empty() ? KanjiDigits(today.year) + "年" : EraYearText(era, true, false);
    return {year + " 盛夏", year + " 晩夏", std::to_string(today.year) + "年 盛夏"};
}

std::vector<std::string> LetterPhrases(const CalendarDate& today)
{
    const EraYear era = EraOf(today);
    std::vector<std::string> phrases;
    if (!era.name.empty())
        phrases.push_back(EraYearText(era, false, true) + " " + FullWidth(today.month) + "月 " + FullWidth(today.day) +
                          "日");
    phrases.push_back(FullWidth(today.year) + "年 " + FullWidth(today.month) + "月 " + FullWidth(today.day) + "日");
    phrases.push_back(KanjiDigits(today.year) + "年 " + KanjiCount(today.month) + "月 " + KanjiCount(today.day) + "日");
    // 吉日 stands in place of the day, so this phrase gives only the year and the month.
    if (!era.name.empty())
        phrases.push_back(EraYearText(era, true, true) + " " + KanjiCount(today.month) + "月 吉日");
    phrases.push_back(std::to_string(today.year) + "年 " + std::to_string(today.month) + "月 " +
                      std::to_string(today.day) + "日");
    return phrases;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must lie in 1 to 12, as it indexes the table less one.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "1x" stops early and is refused, and so is an empty text. A
    // leading minus is accepted, so the caller has to check the range.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

CalendarDate Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // When the local time cannot be had, a fixed valid date is returned, so callers need no error
    // case.
    if (!localtime_r(&now, &local))
        return {2000, 1, 1};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<CalendarDate> ParseCalendarDate(std::string_view text)
{
    // The length is tested first, which makes the fixed positions 4 and 7 valid to read and the
    // three substrings complete.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = Number(text.substr(0, 4));
    const std::optional<int> month = Number(text.substr(5, 2));
    const std::optional<int> day = Number(text.substr(8, 2));
    // The order matters: the month's range is settled before DaysInMonth uses it as an index.
    // 2027-02-29 fails here because that February has 28 days.
    if (!year || !month || !day || *year < 1900 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

int NewYearCardYear(const CalendarDate& today)
{
    return CardYearOn(LocalDate{today.year, today.month, today.day}, CardYearCutOverInUse());
}

std::string SexagenaryYear(int year)
{
    static const char* const kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    // 4 CE was 甲子, the first of the sixty.
    const int offset = ((year - 4) % 60 + 60) % 60;
    // Stems repeat every 10 years and branches every 12, and 60 is a multiple of both, so one
    // offset serves the two tables. For 2027 it is 2023 % 60 = 43; 43 % 10 = 3 gives 丁 and 43 % 12
    // = 7 gives 未.
    return std::string(kStems[offset % 10]) + kBranches[offset % 12];
}

std::string ZodiacAnimalYear(int year)
{
    // Adding 12 before the second remainder keeps the index from going negative for years before
    // 4. For 2027, 2023 % 12 = 7 gives 未年.
    return std::string(kBranches[((year - 4) % 12 + 12) % 12]) + "年";
}

std::vector<std::string> DatePhrasesFor(DatePhrases kind, const CalendarDate& today)
{
    switch (kind) {
    case DatePhrases::NewYear: return NewYearPhrases(today);
    case DatePhrases::Summer: return SummerPhrases(today);
    case DatePhrases::Letter: return LetterPhrases(today);
    case DatePhrases::None: break;
    }
    return {};
}

std::vector<std::string> InsertableDates(DateInsertion which, const CalendarDate& today)
{
    // The New Year's date is 1 January of the card year, which may be the year after today's; the
    // flag asks for 元旦.
    if (which == DateInsertion::NewYear)
        return DateForms({NewYearCardYear(today), 1, 1}, true);
    return DateForms(today, false);
}
