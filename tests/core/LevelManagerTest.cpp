#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

class LevelManagerTest : public GameFixture {};

TEST_F(LevelManagerTest, FinishCheckRaisesTheFinishAtOrAboveTheLetterCountEveryTime) {
    LevelManager* levels = LevelManager::instance;
    int finishes = 0;
    EventManager::instance->AddOnFinishLevel([&](bool isWin) { finishes += isWin ? 1 : 100; });
    LevelDatas& record = levels->currentLevel->LevelDatas;
    struct Case {
        int completed;
        int expectedFinishes;
    };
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
    Step(0.6f);
    EXPECT_FLOAT_EQ(CanvasController::instance->SliderValue(), 1.0f)
        << "the current level (3 of 3) is shown";
}

}  // namespace
}  // namespace Zephyrtiles::Testing
