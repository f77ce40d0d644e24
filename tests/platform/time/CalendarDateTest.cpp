/*
 * Checks the calendar date type: conversion to and from a day number counted from 1970-01-01,
 * strict parsing of year-month-day text, and a current day that can be replaced.
 */
#include <gtest/gtest.h>

#include "platform/time/CalendarDate.h"

using Engine::CalendarDate;

TEST(CalendarDateTest, DayNumbersRoundTripAcrossLeapYearsAndCenturies) {
    struct Case {
        CalendarDate date;
        long dayNumber;
    };
    // 2000-02-29 checks out by hand: 30 years of 365 days are 10950, the leap days from 1972 to
    // 1996 add 7, and January with 28 days of February adds 59, giving 11016. 2100 has no leap
    // day, so its March begins right after February 28.
    const Case cases[] = {
        {{1970, 1, 1}, 0},     {{1969, 12, 31}, -1},    {{2000, 2, 29}, 11016},
        {{2000, 3, 1}, 11017}, {{2026, 12, 26}, 20813}, {{2100, 3, 1}, 47541},
        {{1, 1, 1}, -719162},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayNumber(), c.dayNumber) << c.date.ToString();
        EXPECT_EQ(CalendarDate::FromDayNumber(c.dayNumber), c.date) << c.dayNumber;
    }
    // Every day of four centuries maps back to itself, one after another.
    CalendarDate previous = CalendarDate::FromDayNumber(-200000);
    for (long n = -199999; n < 200000; ++n) {
        const CalendarDate date = CalendarDate::FromDayNumber(n);
        ASSERT_EQ(date.DayNumber(), n);
        // Strict order shows that no date repeats or runs backwards. The asserts stop at the first
        // bad day instead of reporting thousands.
        ASSERT_LT(previous, date);
        previous = date;
    }
}

TEST(CalendarDateTest, ParsesOnlyRealDays) {
    EXPECT_EQ(CalendarDate::Parse("2024-02-29"), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(CalendarDate::Parse("2026-12-26")->ToString(), "2026-12-26");
    // 1900 is divisible by 100 but not by 400, so it has no February 29. The other rows cover
    // months, days and a year out of range, missing padding, wrong separators and trailing junk.
    for (const char* bad : {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31",
                            "0000-01-01", "2026-1-01", "2026/01/01", "20260101", "", "2026-01-0x"})
        EXPECT_FALSE(CalendarDate::Parse(bad).has_value()) << bad;
}

TEST(CalendarDateTest, TodayCanBeFixed) {
    CalendarDate::SetToday(CalendarDate{2030, 6, 15});
    EXPECT_EQ(CalendarDate::Today(), (CalendarDate{2030, 6, 15}));
    // Passing nullopt drops the fixed day, which would otherwise stay in force after this test.
    CalendarDate::SetToday(std::nullopt);
    EXPECT_GE(CalendarDate::Today().year, 2024);
}
