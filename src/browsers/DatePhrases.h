#pragma once
// Date phrases for the year a card is written for, computed from a calendar date so they stay
// right every year: the Japanese era (full-width and kanji numerals), the Western year and the
// year's sexagenary sign (丁未) and animal (未年). UTF-8, like the phrase library.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Which date phrases a node of the phrase library also offers.
enum class DatePhrases { None, NewYear, Summer, Letter };

// The local date of the system clock.
CalendarDate Today();
// "YYYY-MM-DD" with a real calendar date (years 1900 to 9999); nothing otherwise.
std::optional<CalendarDate> ParseCalendarDate(std::string_view text);

// The year New Year cards are written for: the card year of the address book (CardYear), from the
// cut-over day the user set (1 November unless moved) the coming one.
int NewYearCardYear(const CalendarDate& today);
// The sexagenary sign of a year ("丁未" for 2027) and its animal year ("未年").
std::string SexagenaryYear(int year);
std::string ZodiacAnimalYear(int year);

// The phrases a date node offers for the card's year, after its fixed ones.
std::vector<std::string> DatePhrasesFor(DatePhrases kind, const CalendarDate& today);

// 「日付の挿入」's forms of one date, for 2027-01-01 as the New Year's date: 令和九年 元旦,
// 二〇二七年 一月一日, 2027.1.1, 令和9年1月1日 (元旦 only for the New Year's day; a date before the
// eras gives no era forms).
enum class DateInsertion { NewYear, Today };
std::vector<std::string> InsertableDates(DateInsertion which, const CalendarDate& today);
