#include "address/CardYear.h"

#include <ctime>

namespace {

constexpr int kFirstMonthOfNextYearsCards = 11;

}  // namespace

int CardYearOn(int year, int month)
{
    return month >= kFirstMonthOfNextYearsCards ? year + 1 : year;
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
    const LocalDate today = DateToday();
    return CardYearOn(today.year, today.month);
}
