#pragma once

#include <compare>
#include <optional>
#include <string>

namespace Engine {

// A day of the civil (proleptic Gregorian) calendar, as the player's clock shows it: what daily
// play is keyed on. Days are counted from 1970-01-01 so that two dates can be subtracted.
struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length

    // Today in the local time zone, unless a fixed day was set (tests, scripts, --today).
    static CalendarDate Today();
    static void SetToday(std::optional<CalendarDate> fixed);

    // "YYYY-MM-DD" with a real day of a year from 1 to 9999; nothing for anything else.
    static std::optional<CalendarDate> Parse(const std::string& text);
    std::string ToString() const;

    // Days since 1970-01-01 (negative before it).
    long DayNumber() const;
    static CalendarDate FromDayNumber(long days);
    static int DaysInMonth(int year, int month);

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace Engine
