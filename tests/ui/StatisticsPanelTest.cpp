// The statistics panel: how it is reached and closed, the figures it shows and its calendar.
#include "ui/StatisticsPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/PlayerStatistics.h"
#include "input/InputFixture.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/CalendarDate.h"
#include "platform/ui/Text.h"
#include "ui/SettingsPanel.h"

namespace Zephyrtiles::Testing {
namespace {

class StatisticsPanelTest : public InputFixture {
protected:
    void TearDown() override {
        // Gives up the fixed date a test may have set, so that it does not carry over into the
        // tests that follow.
        Engine::CalendarDate::SetToday(std::nullopt);
        InputFixture::TearDown();
    }
    // The panels after each key, as a script presses them.
    std::vector<nlohmann::json> PanelsAfterKeys(const std::vector<std::string>& keys) {
        std::string script;
        // Each key is followed by a wait for the panels' animation and a state line, so the result
        // has one entry per key, in the same order.
        for (const std::string& key : keys) script += "key " + key + "\nwait 0.4\nstate\n";
        std::vector<nlohmann::json> panels;
        for (const nlohmann::json& line : RunScript(script)) panels.push_back(line["panels"]);
        return panels;
    }
};

TEST_F(StatisticsPanelTest, ItOpensFromTheSettingsAndByKeyAndClosesByEscape) {
    ASSERT_TRUE(Press(SettingsPanel::kGearButton));
    ASSERT_TRUE(Press(StatisticsPanel::kOpenButton));
    EXPECT_EQ(State()["panels"]["statistics"], true);
    ASSERT_TRUE(Press(StatisticsPanel::kCloseButton));
    EXPECT_EQ(State()["panels"]["statistics"], false);
    EXPECT_EQ(State()["panels"]["settings"], true) << "back to the settings";
    // The key sequence below has to start from play, with no panel open.
    ASSERT_TRUE(Press(SettingsPanel::kCloseButton));

    // In the settings, the digit after how-to-play's; Escape back to the settings, then out.
    const std::string digit = std::to_string(SettingsPanel::instance->options.size() + 2);
    const std::vector<nlohmann::json> p =
        PanelsAfterKeys({"0", digit, "Escape", "Escape", "F7", "1", "Ctrl+I", "Ctrl+I", "i"});
    // Stops the test before the indexing below; p[i] is the state after the i-th key, counted from
    // 0.
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[1]["statistics"], true);
    EXPECT_EQ(p[1]["howToPlay"], false);
    EXPECT_EQ(p[2]["statistics"], false);
    EXPECT_EQ(p[2]["settings"], true);
    EXPECT_EQ(p[3]["settings"], false);
    EXPECT_EQ(p[4]["statistics"], true) << "F7 opens it during play";
    EXPECT_EQ(p[5]["statistics"], false) << "its one button, CLOSE, is the first digit's";
    EXPECT_EQ(p[6]["statistics"], true);
    EXPECT_EQ(p[7]["statistics"], false) << "the key again closes it";
    EXPECT_EQ(p[8]["statistics"], false) << "a bare letter is a card's";
}

TEST_F(StatisticsPanelTest, ItShowsTheFiguresAndMarksTheWonDays) {
    // A Wednesday: the calendar's last row runs from Monday the 14th to Sunday the 20th.
    Engine::CalendarDate::SetToday(*Engine::CalendarDate::Parse("2027-01-13"));
    const int today = static_cast<int>(Engine::CalendarDate::Today().DayNumber());
    const int first = StatisticsPanel::FirstCalendarDay(today);
    // The calendar starts on a Monday, three full weeks before Monday 11 January, the start of the
    // current week.
    EXPECT_EQ(Engine::CalendarDate::FromDayNumber(first).ToString(), "2026-12-21");

    StatisticsPanel* panel = StatisticsPanel::instance;
    panel->Open();
    EXPECT_EQ(panel->values[2]->text, "none") << "no word found yet";
    // Closed so that the counts made next are read from a new opening.
    panel->Close();

    PlayerStatistics* statistics = PlayerStatistics::instance;
    // EAGLE and CROWS have five letters each. The panel is expected to show EAGLE, so a later word
    // of equal length does not replace the earlier one.
    statistics->CountWord("OWL");
    statistics->CountWord("EAGLE");
    statistics->CountWord("CROWS");
    statistics->CountWin();
    // 21 December stands apart from the run of three days that ends today, so days won in a row
    // differ from days won in all. The first figure stays at 1, so these events do not count as
    // further wins.
    for (const char* day : {"2026-12-21", "2027-01-11", "2027-01-12", "2027-01-13"})
        EventManager::instance->OnDailyWon.Invoke(*Engine::CalendarDate::Parse(day));

    panel->Open();
    std::vector<std::string> shown;
    for (const Engine::Text* value : panel->values) shown.push_back(value->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "3", "EAGLE", "0", "0", "0", "3", "3"}));

    // Checked first because the loop indexes days up to this count.
    ASSERT_EQ(panel->days.size(), static_cast<std::size_t>(StatisticsPanel::kCalendarDays));
    for (int i = 0; i < StatisticsPanel::kCalendarDays; ++i) {
        SCOPED_TRACE(i);
        const StatisticsPanel::Day& day = panel->days[static_cast<std::size_t>(i)];
        // Index 0 is 21 December, so 21, 22 and 23 are 11, 12 and 13 January, the last being
        // today.
        const bool won = i == 0 || i == 21 || i == 22 || i == 23;
        EXPECT_EQ(day.square->activeSelf(), i <= 23) << "no square for the days still to come";
        EXPECT_EQ(day.tick->activeSelf(), won);
        EXPECT_EQ(day.frame->activeSelf(), i == 23) << "today framed";
    }
    // The squares carry the day of the month, so the numbering starts again in January.
    EXPECT_EQ(panel->days[0].number->text, "21");
    EXPECT_EQ(panel->days[23].number->text, "13");
}

}  // namespace
}  // namespace Zephyrtiles::Testing
