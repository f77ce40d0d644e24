#include "core/DailyCalendar.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/time/CalendarDate.h"

namespace Zephyrtiles {
namespace {

int Day(const char* date) {
    return static_cast<int>(Engine::CalendarDate::Parse(date)->DayNumber());
}

TEST(DailyCalendarTest, WinsMakeTheStreakAndTheBest) {
    struct Case {
        const char* name;
        std::vector<const char*> wins;  // in the order they are won
        const char* today;
        int streak;  // as it stands today
        int best;
    };
    const std::vector<Case> cases = {
        {"none yet", {}, "2026-03-10", 0, 0},
        {"three days running", {"2026-03-08", "2026-03-09", "2026-03-10"}, "2026-03-10", 3, 3},
        {"a gap starts again",
         {"2026-03-01", "2026-03-02", "2026-03-03", "2026-03-05"},
         "2026-03-05",
         1,
         3},
        {"the same day twice", {"2026-03-09", "2026-03-09", "2026-03-10"}, "2026-03-10", 2, 2},
        {"alive through yesterday", {"2026-03-08", "2026-03-09"}, "2026-03-10", 2, 2},
        {"gone once a day is missed", {"2026-03-08", "2026-03-09"}, "2026-03-11", 0, 2},
        {"across a year's end", {"2026-12-30", "2026-12-31", "2027-01-01"}, "2027-01-01", 3, 3},
        {"across a leap day", {"2028-02-28", "2028-02-29", "2028-03-01"}, "2028-03-01", 3, 3},
        // The clock set back: the earlier day takes its place, and a run it closes is whole.
        {"clock set back to a day apart", {"2026-03-10", "2026-03-08"}, "2026-03-08", 1, 1},
        {"clock set back into the gap",
         {"2026-03-08", "2026-03-10", "2026-03-09"},
         "2026-03-10",
         3,
         3},
        {"clock set back then on again",
         {"2026-03-10", "2026-03-05", "2026-03-11"},
         "2026-03-11",
         2,
         2},
        {"a day too long ago to place", {"2026-03-10", "2026-01-01"}, "2026-03-10", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyCalendar daily;
        for (const char* win : c.wins) daily.Win(Day(win));
        EXPECT_EQ(daily.StreakOn(Day(c.today)), c.streak);
        EXPECT_EQ(daily.best, c.best);
        for (const char* win : c.wins) {
            const bool placed = Day(c.wins.front()) - Day(win) < DailyCalendar::kDaysKept;
            EXPECT_EQ(daily.WonOn(Day(win)), placed) << win;
        }
    }
}

// A streak longer than the days kept goes on counting, and a gap far behind leaves it alone.
TEST(DailyCalendarTest, AStreakOutlastsTheDaysKept) {
    DailyCalendar daily;
    const int first = Day("2026-01-01");
    for (int d = 0; d < 100; ++d) daily.Win(first + d);
    EXPECT_EQ(daily.StreakOn(first + 99), 100);
    EXPECT_EQ(daily.best, 100);
    EXPECT_TRUE(daily.WonOn(first + 99 - (DailyCalendar::kDaysKept - 1)));
    EXPECT_FALSE(daily.WonOn(first + 99 - DailyCalendar::kDaysKept)) << "no longer kept";
    EXPECT_FALSE(daily.WonOn(first + 100)) << "not yet";

    daily.Win(first + 99 - 5);  // already won: nothing changes
    EXPECT_EQ(daily.streak, 100);
    daily.Win(first + 140);
    EXPECT_EQ(daily.StreakOn(first + 140), 1);
    EXPECT_EQ(daily.best, 100);
    EXPECT_EQ(daily.days, 1u) << "the old days are past the kept window";
}

// A damaged store can hold any int as the last day: the day arithmetic is wide enough for both
// ends (a web build's long is 32 bits).
TEST(DailyCalendarTest, DayNumbersAtTheIntEndsDoNotOverflow) {
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    DailyCalendar daily{3, 3, kLow, 1u};
    daily.Win(kHigh);
    EXPECT_EQ(daily.streak, 1);
    EXPECT_EQ(daily.days, 1u);
    EXPECT_FALSE(daily.WonOn(kLow));
    EXPECT_EQ(daily.StreakOn(kHigh), 1);
    daily.Win(kLow);  // far before the last day: not placed
    EXPECT_EQ(daily.days, 1u);
    EXPECT_EQ(daily.best, 3);
}

}  // namespace
}  // namespace Zephyrtiles
