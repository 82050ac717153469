// The date parser of "hagiro-cli phrases --date" on arbitrary bytes: a date it accepts must be a
// real calendar date that reads back as exactly the text given, and every date phrase must be
// computable for it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "browsers/DatePhrases.h"

namespace {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto date = ParseCalendarDate(text);
    if (!date)
        return 0;
    if (date->year < 1900 || date->year > 9999 || date->month < 1 || date->month > 12 || date->day < 1 ||
        date->day > DaysIn(date->year, date->month))
        std::abort();
    char written[16];
    const int length = std::snprintf(written, sizeof written, "%04d-%02d-%02d", date->year, date->month, date->day);
    if (length != 10 || text != std::string_view(written, 10))
        std::abort();
    for (DatePhrases kind : {DatePhrases::NewYear, DatePhrases::Summer, DatePhrases::Letter})
        for (const std::string& phrase : DatePhrasesFor(kind, *date))
            if (phrase.empty())
                std::abort();
    return 0;
}
