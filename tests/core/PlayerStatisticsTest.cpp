// The player's figures counted through play, kept in the save set, and the daily calendar's
// answers in the state line.
#include "core/PlayerStatistics.h"

#include <string>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/PlayerProgress.h"
#include "input/InputFixture.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/CalendarDate.h"
#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "words/WordAreaManager.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

class PlayerStatisticsTest : public InputFixture {
protected:
    void TearDown() override {
        Engine::CalendarDate::SetToday(std::nullopt);
        InputFixture::TearDown();
    }
    static json Stats() { return State()["stats"]; }
    static Engine::CalendarDate Date(const char* text) {
        return *Engine::CalendarDate::Parse(text);
    }
};

// The fixture's second level, DOG and EMU, with a swap in the slots, a deal and a lock bought.
TEST_F(PlayerStatisticsTest, APlayedLevelIsCountedAndKeptAcrossARelaunch) {
    const int perLetter = WordAreaManager::Instance->GoldFactor;
    ASSERT_GT(perLetter, 0);
    const float startingPurse = State()["currency"].get<float>();
    EXPECT_EQ(Stats(), (json{{"levelsWon", 0},
                             {"wordsFound", 0},
                             {"longestWord", ""},
                             {"lettersPlaced", 0},
                             {"coinsEarned", 0},
                             {"coinsSpent", 0},
                             {"dailyStreak", 0},
                             {"dailyBest", 0}}))
        << "the starting purse is not earned";

    // O goes to the far slot, moves back beside G, then swaps with it: three letters placed.
    Taps({"card D", "slot 0", "card G", "slot 1", "card O", "slot 3", "slot 3", "slot 2", "slot 1",
          "slot 2"});
    ASSERT_EQ(State()["slots"][1]["letter"], "O");
    ASSERT_EQ(State()["slots"][2]["letter"], "G");
    EXPECT_EQ(Stats()["lettersPlaced"], 3) << "a move or a swap within the slots is no new letter";
    Do("object CheckButton");
    Step(1.0f);
    json s = Stats();
    EXPECT_EQ(s["wordsFound"], 1);
    EXPECT_EQ(s["longestWord"], "DOG");
    EXPECT_EQ(s["lettersPlaced"], 3);
    EXPECT_EQ(s["coinsEarned"], 3 * perLetter);
    EXPECT_EQ(s["coinsSpent"], 0);

    Do("object DealButton");
    Step(1.0f);
    const int lockPrice = State()["board"][4]["LockCoinAmount"];
    Do("object Lock");
    ASSERT_EQ(State()["board"][4]["IsLock"], false);
    EXPECT_EQ(Stats()["coinsSpent"], lockPrice);

    Taps({"card E", "slot 0", "card M", "slot 1", "card U", "slot 2", "object CheckButton"});
    Step(5.0f);  // the win and the finish panel's save
    ASSERT_EQ(State()["gameState"], "Finish");
    s = Stats();
    EXPECT_EQ(s["levelsWon"], 1);
    EXPECT_EQ(s["wordsFound"], 2);
    EXPECT_EQ(s["longestWord"], "DOG") << "a word of the same length keeps the first";
    EXPECT_EQ(s["lettersPlaced"], 6);
    EXPECT_EQ(s["coinsSpent"], lockPrice);
    EXPECT_EQ(s["coinsEarned"], 6 * perLetter);
    // The purse moved by exactly what was earned less what was spent.
    EXPECT_EQ(s["coinsEarned"].get<int>() - lockPrice,
              static_cast<int>(State()["currency"].get<float>() - startingPurse));

    // A new start reads them back from the saved set; the level opened again shows its win
    // again, which is no second win.
    Restart();
    EXPECT_EQ(Stats(), s);
    Step(1.0f);
    ASSERT_EQ(State()["gameState"], "Finish");
    EXPECT_EQ(Stats(), s);
    const json prefs = json::parse(ReadText(dataDir() / "prefs.json"));
    EXPECT_EQ(prefs["strings"][PlayerStatistics::kLongestWordKey], "DOG");
    EXPECT_EQ(prefs["ints"][PlayerStatistics::kLevelsWonKey], 1);
}

// The purse's moves in whole coins: a count-up that starts by dropping a fraction spends nothing.
TEST_F(PlayerStatisticsTest, ThePurseCountsInWholeCoins) {
    PlayerProgress* purse = PlayerProgress::instance;
    purse->StoreCurrency(120.5f);
    const json before = Stats();
    for (float value : {120.0f, 128.0f, 135.0f, 85.0f, 85.75f}) purse->StoreCurrency(value);
    EXPECT_EQ(Stats()["coinsEarned"].get<int>() - before["coinsEarned"].get<int>(), 15);
    EXPECT_EQ(Stats()["coinsSpent"].get<int>() - before["coinsSpent"].get<int>(), 50);
}

TEST_F(PlayerStatisticsTest, TheDailyWinsOnTheHubMakeTheStreakOfToday) {
    Engine::CalendarDate::SetToday(Date("2027-01-01"));
    EXPECT_EQ(State()["daily"], (json{{"date", "2027-01-01"}, {"done", false}, {"streak", 0}}));

    EventManager::instance->OnDailyWon.Invoke(Date("2026-12-31"));
    EXPECT_EQ(State()["daily"], (json{{"date", "2027-01-01"}, {"done", false}, {"streak", 1}}))
        << "yesterday's win keeps the streak alive";
    EventManager::instance->OnDailyWon.Invoke(Date("2027-01-01"));
    EventManager::instance->OnDailyWon.Invoke(Date("2027-01-01"));
    EXPECT_EQ(State()["daily"], (json{{"date", "2027-01-01"}, {"done", true}, {"streak", 2}}));
    EXPECT_EQ(Stats()["dailyBest"], 2);

    // Kept with the save set; two days on, the streak is gone and the best stays.
    Engine::PlayerPrefs::Save();
    Restart();
    Engine::CalendarDate::SetToday(Date("2027-01-03"));
    EXPECT_EQ(State()["daily"], (json{{"date", "2027-01-03"}, {"done", false}, {"streak", 0}}));
    EXPECT_EQ(Stats()["dailyStreak"], 0);
    EXPECT_EQ(Stats()["dailyBest"], 2);
}

TEST_F(PlayerStatisticsTest, ADamagedCountReadsAsNoneWithOneLine) {
    Engine::PlayerPrefs::SetInt(PlayerStatistics::kWordsFoundKey, -3);
    Engine::PlayerPrefs::SetInt(PlayerStatistics::kLevelsWonKey, 4);
    Engine::PlayerPrefs::Save();
    DiagnosticCapture diagnostics;
    Restart();
    EXPECT_TRUE(diagnostics.OneLineWith(
        {"\"" + PlayerStatistics::kWordsFoundKey + "\" is -3", "taken as 0"}));
    EXPECT_EQ(Stats()["wordsFound"], 0);
    EXPECT_EQ(Stats()["levelsWon"], 4);
}

// A count stops at the int range rather than wrap to a negative figure.
TEST_F(PlayerStatisticsTest, ACountStopsAtTheIntRange) {
    Engine::PlayerPrefs::SetInt(PlayerStatistics::kLettersPlacedKey, 2147483647 - 1);
    Taps({"card D", "slot 0", "card O", "slot 1"});
    EXPECT_EQ(Stats()["lettersPlaced"], 2147483647);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
