#pragma once

#include <cstdint>

namespace Zephyrtiles {

// The days on which the daily puzzle was won, as day numbers (days since 1970-01-01): the streak
// of consecutive days ending on the last one won, the best streak ever, and which of the last
// kDaysKept days up to the last one were won (a bit a day, so the record stays small).
class DailyCalendar {
public:
    static constexpr int kDaysKept = 31;  // fits a non-negative int of the preference store
    static constexpr std::uint32_t kDaysMask = (1u << kDaysKept) - 1u;

    int streak = 0;
    int best = 0;
    int lastDay = 0;         // the latest day won; meaningless while days is 0
    std::uint32_t days = 0;  // bit i: lastDay - i was won

    bool Any() const { return days != 0; }
    // Records a win of that day's puzzle. Winning a day again changes nothing; a day before the
    // last one (a clock set back) fills its place and may join runs, within the kept days.
    void Win(int day);
    bool WonOn(int day) const;
    // The streak as it stands on `today`: alive while today's or yesterday's puzzle was won (or
    // the clock stands before the last win), else 0.
    int StreakOn(int today) const;

private:
    // Consecutive days won, counted back from lastDay within the kept days.
    int RunFromLast() const;
};

}  // namespace Zephyrtiles
