/*
 * Shows the player's figures and a calendar of won days. Open calls Refresh before the panel
 * appears, and nothing here refreshes it while it stays open. Refresh pairs the figures with the
 * value texts by index, then fills the day squares in date order from the Monday that
 * FirstCalendarDay returns.
 */
#include "ui/StatisticsPanel.h"

#include "core/PlayerStatistics.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/CalendarDate.h"
#include "platform/ui/Text.h"
#include "ui/SettingsPanel.h"

using Zephyrtiles::PlayerStatistics;

void StatisticsPanel::Awake() {
    instance = this;
}

void StatisticsPanel::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void StatisticsPanel::Open() {
    Refresh();
    if (panel != nullptr)
        panel->SetActive(true);
}

void StatisticsPanel::Close() {
    if (panel != nullptr)
        panel->SetActive(false);
}

void StatisticsPanel::Toggle() {
    if (IsOpen())
        Close();
    else
        Open();
}

bool StatisticsPanel::IsOpen() const {
    return panel != nullptr && panel->activeInHierarchy();
}

std::vector<std::string> StatisticsPanel::Figures(const PlayerStatistics& s) {
    const std::string longest = s.LongestWord();
    // This order must match the order of the texts in values.
    return {std::to_string(s.LevelsWon()),        std::to_string(s.WordsFound()),
            longest.empty() ? "none" : longest, std::to_string(s.LettersPlaced()),
            std::to_string(s.CoinsEarned()),      std::to_string(s.CoinsSpent()),
            std::to_string(s.DailyStreak()),      std::to_string(s.Daily().best)};
}

// 1970-01-01 was a Thursday: day numbers 4 apart from a Monday's are a whole number of weeks.
int StatisticsPanel::FirstCalendarDay(int today) {
    // Day 0 gives 3, a Thursday counted from Monday. The second step keeps the result in 0 to 6
    // for days before 1970, where the remainder can be negative: day -4 gives -1, then 6, a
    // Sunday.
    const int sinceMonday = ((today + 3) % 7 + 7) % 7;
    // Goes back to this week's Monday and then kWeeks - 1 weeks more, so the current week is the
    // last row. If kWeeks were 4, day 100, a Saturday, would give 100 - 5 - 21 = 74.
    return today - sinceMonday - 7 * (kWeeks - 1);
}

void StatisticsPanel::Refresh() {
    const PlayerStatistics* statistics = PlayerStatistics::instance;
    if (statistics == nullptr)
        return;
    const std::vector<std::string> figures = Figures(*statistics);
    // Stops at the shorter list, so a panel with fewer texts shows just the first figures.
    for (std::size_t i = 0; i < values.size() && i < figures.size(); ++i)
        values[i]->text = figures[i];

    const Zephyrtiles::DailyCalendar daily = statistics->Daily();
    const int today = static_cast<int>(Engine::CalendarDate::Today().DayNumber());
    const int first = FirstCalendarDay(today);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Day& square = days[i];
        const int day = first + static_cast<int>(i);
        // The days after today in its week are not there yet.
        square.square->SetActive(day <= today);
        square.frame->SetActive(day == today);
        if (square.number != nullptr)
            square.number->text = std::to_string(Engine::CalendarDate::FromDayNumber(day).day);
        // A won day gets the look of a chosen option: the accent fill and the tick.
        SettingsPanel::MarkOption(square.face, square.label, square.tick, daily.WonOn(day));
    }
}
