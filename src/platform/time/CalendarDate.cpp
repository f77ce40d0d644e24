/*
 * Converts between calendar dates, "YYYY-MM-DD" text and a running day count, with 1970-01-01 as
 * day 0. DayNumber and FromDayNumber are inverses that share one scheme: years start in March, so
 * a leap day comes last, and are grouped into eras of 400 years, or 146097 days. Today reads the
 * local clock unless SetToday has fixed a day; passing nothing to SetToday returns to the clock.
 */
#include "platform/time/CalendarDate.h"

#include <cstdio>
#include <ctime>

namespace Engine {

namespace {
std::optional<CalendarDate> fixedToday;
}

CalendarDate CalendarDate::Today() {
    if (fixedToday)
        return *fixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void CalendarDate::SetToday(std::optional<CalendarDate> fixed) {
    fixedToday = fixed;
}

int CalendarDate::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12, as it indexes the table. 2000 is a leap year and 1900 is not.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<CalendarDate> CalendarDate::Parse(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Checking the digits first keeps signs and spaces from reaching stoi, which would accept
    // them.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    CalendarDate date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                      std::stoi(text.substr(8, 2))};
    // The month is tested before DaysInMonth uses it. 2023-02-29 is refused here.
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::string CalendarDate::ToString() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

// Howard Hinnant's days-from-civil: exact for every Gregorian date, no table.
long CalendarDate::DayNumber() const {
    const long y = month <= 2 ? year - 1 : year;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDate::FromDayNumber(long days) {
    days += 719468;
    // Day 11016 gives era 4, day of era 146096, year of era 399 and day of year 365, hence
    // 2000-02-29.
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

}  // namespace Engine
