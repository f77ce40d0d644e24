/*
 * Records daily wins in a bit mask anchored at lastDay, and updates the streak and the best streak
 * with each win it can place.
 */
#include "core/DailyCalendar.h"

#include <algorithm>
#include <limits>

namespace Zephyrtiles {

void DailyCalendar::Win(int day) {
    if (!Any()) {
        lastDay = day;
        days = 1;
        streak = 1;
    } else if (day > lastDay) {
        // Widened first, because the difference of two ints can overflow.
        const long long gap = static_cast<long long>(day) - lastDay;
        // Days 0b101 with a gap of 2 become 0b10101. A gap of 31 or more keeps just the new day,
        // which also avoids shifting by the full width.
        days = gap >= kDaysKept ? 1u : ((days << gap) | 1u) & kDaysMask;
        streak = gap == 1 && streak < std::numeric_limits<int>::max() ? streak + 1 : 1;
        lastDay = day;
    } else {
        const long long back = static_cast<long long>(lastDay) - day;
        if (back >= kDaysKept)
            return;  // too long ago to place
        // With lastDay 10 and days 0b101, a win on day 9 gives 0b111, a run of 3.
        days |= 1u << back;
        // A run the kept days cannot see whole is the stored one.
        streak = std::max(streak, RunFromLast());
    }
    best = std::max(best, streak);
}

bool DailyCalendar::WonOn(int day) const {
    if (!Any() || day > lastDay)
        return false;
    const long long back = static_cast<long long>(lastDay) - day;
    return back < kDaysKept && (days >> back & 1u) != 0;
}

int DailyCalendar::StreakOn(int today) const {
    return Any() && static_cast<long long>(today) <= static_cast<long long>(lastDay) + 1 ? streak
                                                                                         : 0;
}

int DailyCalendar::RunFromLast() const {
    int run = 0;
    while (run < kDaysKept && (days >> run & 1u) != 0) ++run;
    return run;
}

}  // namespace Zephyrtiles
