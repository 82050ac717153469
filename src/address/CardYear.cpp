#include "address/CardYear.h"

#include <atomic>
#include <ctime>

namespace {

// Earlier than September the "coming" New Year would be most of a year away.
constexpr int kFirstCutOverMonth = 9;
constexpr int kDaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Month and day packed into one value, so a window's thread and the command line read it whole.
std::atomic<int> g_cutOver{CardYearCutOver{}.month * 100 + CardYearCutOver{}.day};

}  // namespace

CardYearCutOver ValidCardYearCutOver(const CardYearCutOver& given)
{
    if (given.month < kFirstCutOverMonth || given.month > 12 || given.day < 1 ||
        given.day > kDaysInMonth[given.month - 1])
        return {};
    return given;
}

int CardYearOn(int year, int month)
{
    return CardYearOn({year, month, 1}, CardYearCutOver{});
}

int CardYearOn(const LocalDate& date, const CardYearCutOver& cutOver)
{
    const CardYearCutOver valid = ValidCardYearCutOver(cutOver);
    const bool reached = date.month > valid.month || (date.month == valid.month && date.day >= valid.day);
    return reached ? date.year + 1 : date.year;
}

void UseCardYearCutOver(const CardYearCutOver& cutOver)
{
    const CardYearCutOver valid = ValidCardYearCutOver(cutOver);
    g_cutOver = valid.month * 100 + valid.day;
}

CardYearCutOver CardYearCutOverInUse()
{
    const int packed = g_cutOver;
    return {packed / 100, packed % 100};
}

LocalDate DateToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int CurrentCardYear()
{
    return CardYearOn(DateToday(), CardYearCutOverInUse());
}
