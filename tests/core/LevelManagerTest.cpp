/*
 * Runs the game and checks when a win is raised, what a level reset clears, and which level a
 * start picks from stored numbers. The first two tests change level records in memory and call the
 * level manager directly. The last two write preferences, save them, begin capturing diagnostics
 * and only then restart, because the mending and its report happen during the start. Singletons
 * are fetched again after each restart.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/DiagnosticCapture.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

class LevelManagerTest : public GameFixture {};

TEST_F(LevelManagerTest, FinishCheckRaisesTheFinishAtOrAboveTheLetterCountEveryTime) {
    LevelManager* levels = LevelManager::instance;
    int finishes = 0;
    // A win adds 1 and anything else adds 100, so a single finish raised as a loss throws off the
    // totals expected below.
    EventManager::instance->AddOnFinishLevel([&](bool isWin) { finishes += isWin ? 1 : 100; });
    LevelDatas& record = levels->currentLevel->LevelDatas;
    struct Case {
        int completed;
        int expectedFinishes;
    };
    // The expected numbers are running totals. With 3 letters to complete, the counts tried are 2,
    // 3, 7 and 3, giving 0, 1, 2 and 3 finishes: the check does not remember that it has already
    // fired.
    for (Case c : {Case{record.TotalLetterCount - 1, 0}, Case{record.TotalLetterCount, 1},
                   Case{record.TotalLetterCount + 4, 2}, Case{record.TotalLetterCount, 3}}) {
        record.CompletedCount = c.completed;
        levels->CheckLevelFinish();
        EXPECT_EQ(finishes, c.expectedFinishes) << "completed " << c.completed;
    }
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Finish);
}

TEST_F(LevelManagerTest, ResetClearsProgressOfThatLevelAndShowsTheCurrentLevelsProgress) {
    LevelManager* levels = LevelManager::instance;
    LevelDatas& other = levels->levels[1]->LevelDatas;  // two words, the current level has one
    // The braces build a complete new record, with its own copy of LevelWords, before the
    // assignment touches the old one. Every counter gets a nonzero value, so one that the reset
    // misses shows.
    other = {other.LevelIndex, other.TotalLetterCount, 4, 1, 2, 3, 4, true, other.LevelWords};
    for (LevelWords& w : other.LevelWords) w.IsFind = true;
    levels->currentLevel->LevelDatas.CompletedCount = 3;

    levels->ResetLevel(1);
    EXPECT_EQ(other.CompletedCount, 0);
    EXPECT_EQ(other.HammerCurrentUseCount + other.ExtraHammerUseCount + other.CurrentLetterCount +
                  other.ExtraLetterUseCount,
              0);
    EXPECT_FALSE(other.StartBefore);
    ASSERT_EQ(other.LevelWords.size(), 2u);
    for (const LevelWords& w : other.LevelWords) EXPECT_FALSE(w.IsFind) << w.Word;
    EXPECT_EQ(other.TotalLetterCount, 6) << "authored fields stay";
    // The level just reset would show 0 of 6, so a full slider after this step proves that the
    // display follows the current level.
    Step(0.6f);
    EXPECT_FLOAT_EQ(CanvasController::instance->SliderValue(), 1.0f)
        << "the current level (3 of 3) is shown";
}

// A stored level index outside the list (a damaged store, or a later version with fewer levels)
// starts a level that exists, is stored mended and says so once; a good one is left alone.
TEST_F(LevelManagerTest, AStoredLevelOutsideTheListStartsALevelThatExists) {
    struct Case {
        int stored;  // the fixture has three levels; the loop starts at index 1
        int expected;
        bool reported;
    };
    // A negative index falls to level 0, while one past the end, 3 or 99999, falls to the loop
    // start at 1. The values 0 and 2 are the two ends of the good range.
    const Case cases[] = {
        {-1, 0, true}, {0, 0, false}, {2, 2, false}, {3, 1, true}, {99999, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.stored));
        Engine::PlayerPrefs::SetInt(PlayerProgress::kLevelKey, c.stored);
        // Written again in each round because the start before it mended the value to 0. It adds
        // one report line to every case, hence 1 or 2 lines below.
        Engine::PlayerPrefs::SetInt(PlayerProgress::kCurrentLevelKey, -4);
        Engine::PlayerPrefs::Save();
        DiagnosticCapture capture;
        Restart();
        const std::vector<std::string> lines = capture.lines();

        CanvasController* hud = CanvasController::instance;
        LevelManager* levels = LevelManager::instance;
        EXPECT_EQ(hud->Level(), c.expected);
        EXPECT_EQ(levels->currentLevel, levels->levels[static_cast<std::size_t>(c.expected)].get());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(PlayerProgress::kLevelKey), c.expected);
        EXPECT_EQ(hud->sliderLevelText->text, "LEVEL " + std::to_string(c.expected + 1));
        EXPECT_EQ(hud->CurrentLevel(), 0) << "levels played are never negative";
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(PlayerProgress::kCurrentLevelKey), 0);
        // Stops the test here if the count is off, since front and back below need a line to read.
        ASSERT_EQ(lines.size(), c.reported ? 2u : 1u);
        EXPECT_NE(lines.front().find("\"currentLevel\" is -4"), std::string::npos) << lines[0];
        if (c.reported) {
            EXPECT_NE(lines.back().find("\"level\" is " + std::to_string(c.stored)),
                      std::string::npos)
                << lines.back();
        }
    }
}

// A count of levels played that the next level (or its "Level " text) would overflow is held
// below the largest int.
TEST_F(LevelManagerTest, AHugeCountOfLevelsPlayedIsHeldWhereItCanStillGrow) {
    Engine::PlayerPrefs::SetInt(PlayerProgress::kCurrentLevelKey, 2147483647);
    Engine::PlayerPrefs::Save();
    DiagnosticCapture capture;
    Restart();
    CanvasController* hud = CanvasController::instance;
    EXPECT_EQ(hud->CurrentLevel(), PlayerProgress::kMostLevelsPlayed);
    EXPECT_TRUE(capture.OneLineWith({"\"currentLevel\" is 2147483647", "taken as 999999999"}));
    // The text shows the count plus one, so the held value of 999999999 still leaves room for it
    // in an int.
    EXPECT_EQ(hud->levelInfo->text, "Level 1000000000");
}

}  // namespace
}  // namespace Zephyrtiles::Testing
