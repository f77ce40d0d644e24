// The next and restart flows as the HUD's buttons start them, the looping of levels, fixed-level
// mode and the level-start reports.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/PlayerProgress.h"
#include "data/DataManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/FileText.h"
#include "ui/CanvasController.h"
#include "ui/CoinManager.h"
#include "words/WordAreaFixture.h"

namespace Zephyrtiles::Testing {
namespace {

using Engine::PlayerPrefs;
using nlohmann::json;

class LevelProgressionTest : public WordAreaFixture {
protected:
    static CanvasController& Hud() { return *CanvasController::instance; }
    static LevelDatas& LevelRecord(int level) {
        return LevelManager::instance->levels.at(static_cast<std::size_t>(level))->LevelDatas;
    }
    static void HalfPlay(LevelDatas& record) {
        record.CompletedCount = 2;
        record.HammerCurrentUseCount = 1;
        record.LevelWords.front().IsFind = true;
    }
    // The win panel's next button, pressed as a player would once the finish panel shows.
    void PressNext() {
        Hud().SceneObjectActivater(Hud().finishPanel, true);
        Hud().SceneObjectActivater(Hud().winPanel, true);
        ASSERT_TRUE(Press("NextButton"));
        Frames(1);  // the reloaded scene's first frame
    }
    // The level-start reports in the analytics log, oldest first.
    std::vector<json> StartReports() const {
        std::vector<json> reports;
        std::ifstream in(dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line);
            if (event["event"] == "progression" && event["status"] == 1)
                reports.push_back(event);
        }
        return reports;
    }
    static json SavedLevel(int level) {
        return json::parse(ReadText(DataManager::Instance->LevelsFilePath()))
            .at(static_cast<std::size_t>(level));
    }
};

// With maxLevel and loopStartLevel both 10, the level after 9 is 10 and the level after 10 is 10
// again, each time with the finished level's record fresh; levels played keep counting.
TEST_F(LevelProgressionTest, NextLevelLoopsBackToTheLoopStartWithTheFinishedRecordFresh) {
    EditAsset("levels.json", [](json& levels) {
        const json authored = levels;
        for (int i = 3; i < 12; ++i) {
            json level = authored[static_cast<std::size_t>(i % 3)];
            level["LevelDatas"]["LevelIndex"] = i + 1;
            levels.push_back(level);
        }
    });
    EditAsset("scene.json", [](json& scene) {
        scene["CanvasController"]["maxLevel"] = 10;
        scene["CanvasController"]["loopStartLevel"] = 10;
    });
    PlayerPrefs::SetInt(PlayerProgress::kCurrentLevelKey, 9);
    PlayLevel(9);

    struct Case {
        int from;
        int to;
        int playedAfter;
        const char* levelText;
        const char* sliderText;
    };
    for (const Case c :
         {Case{9, 10, 10, "Level 11", "LEVEL 11"}, Case{10, 10, 11, "Level 12", "LEVEL 11"}}) {
        SCOPED_TRACE("next from level " + std::to_string(c.from));
        ASSERT_EQ(Hud().Level(), c.from);
        HalfPlay(LevelRecord(c.from));
        PressNext();

        EXPECT_EQ(Hud().Level(), c.to);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerProgress::kLevelKey), c.to);
        EXPECT_EQ(Hud().CurrentLevel(), c.playedAfter);
        EXPECT_EQ(LevelManager::instance->currentLevel, LevelManager::instance->levels[10].get());
        const LevelDatas& finished = LevelRecord(c.from);
        EXPECT_EQ(finished.CompletedCount, 0);
        EXPECT_EQ(finished.HammerCurrentUseCount, 0);
        EXPECT_FALSE(finished.LevelWords.front().IsFind);
        EXPECT_EQ(SavedLevel(c.from)["CompletedCount"], 0) << "the reset record was saved";
        EXPECT_EQ(Hud().levelInfo->text, c.levelText);
        EXPECT_EQ(Hud().sliderLevelText->text, c.sliderText);
    }
    EXPECT_EQ(BoardLetters(), WordLetters(10)) << "the replayed level is dealt afresh";
}

// Fixed-level mode: every load wipes the store and plays the fixed level, also after next.
TEST_F(LevelProgressionTest, FixedLevelModeWipesTheStoreAndPlaysTheFixedLevelOnEveryLoad) {
    EditAsset("scene.json", [](json& scene) {
        scene["CanvasController"]["isFixedLevel"] = true;
        scene["CanvasController"]["fixedLevel"] = 3;
    });
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "a new start" : "after next level");
        PlayerPrefs::SetInt(PlayerProgress::kCurrentLevelKey, 5);
        PlayerPrefs::SetInt("Gold", 7);
        PlayerPrefs::SetInt("TutorialDone", 1);
        Hud().StoreCurrency(42.0f);
        PlayerPrefs::Save();
        if (load == 0)
            Restart();
        else
            PressNext();

        // The wipe took the 7; the coin manager's start then stored the starting gold.
        EXPECT_EQ(PlayerPrefs::GetInt("Gold", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("Gold", -1.0f),
                  RunTime::Managers::CoinManager::kStartingGold);
        EXPECT_FALSE(PlayerPrefs::HasKey("TutorialDone"));
        EXPECT_EQ(Hud().Level(), 2);
        EXPECT_EQ(Hud().CurrentLevel(), 2);
        EXPECT_EQ(LevelManager::instance->currentLevel, LevelManager::instance->levels[2].get());
        EXPECT_EQ(Hud().levelInfo->text, "Level 3");
        EXPECT_EQ(Hud().sliderLevelText->text, "LEVEL 3");
        EXPECT_EQ(Hud().Currency(), PlayerProgress::kStartingCurrency);
        EXPECT_EQ(Hud().currencyText->text, "500");
    }
}

// Restart in the middle of a level resets it where it stands: no reload, no report, no counter
// or currency change; the board is dealt again after the emptied board was saved.
TEST_F(LevelProgressionTest, RestartResetsTheLevelInPlace) {
    PlayLevel(1);  // DOG and EMU
    Step(0.5f);
    PlaceFromCell(0, Slot(0));
    Cell(1).WordCards.back()->GoToBin(glm::vec3(0.0f));
    HalfPlay(LevelRecord(1));
    Hud().StoreCurrency(777.0f);
    Hud().SetSliderValue(0.66f);
    Step(0.6f);
    EventManager* hub = EventManager::instance;
    const std::size_t reports = StartReports().size();

    ASSERT_TRUE(PressRestart());
    EXPECT_EQ(EventManager::instance, hub) << "the scene is not reloaded";
    const json savedBoard = json::parse(ReadText(DataManager::Instance->DealingFilePath()));
    for (const json& cell : savedBoard["DealWordCards"])
        EXPECT_TRUE(cell["LinkedLetters"].empty()) << "the save holds the emptied board";
    EXPECT_EQ(SavedLevel(1)["CompletedCount"], 0);

    EXPECT_EQ(BoardLetters(), WordLetters(1));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(i).IsFull) << "slot " << i;
    const LevelDatas& record = LevelRecord(1);
    EXPECT_EQ(record.CompletedCount, 0);
    EXPECT_FALSE(record.LevelWords.front().IsFind);
    EXPECT_TRUE(record.StartBefore) << "dealt again";
    EXPECT_EQ(Pool().IdleCount(), Pool().CreatedCount() - 6) << "every card back, six dealt";
    Step(0.6f);
    EXPECT_FLOAT_EQ(Hud().SliderValue(), 0.0f);

    EXPECT_EQ(Hud().Level(), 1);
    EXPECT_EQ(Hud().CurrentLevel(), 0);
    EXPECT_EQ(Hud().Currency(), 777.0f);
    EXPECT_EQ(Hud().currencyText->text, "777");
    EXPECT_EQ(Hud().levelInfo->text, "Level 1");
    EXPECT_EQ(Hud().sliderLevelText->text, "LEVEL 2");
    EXPECT_EQ(StartReports().size(), reports);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Start);
    EXPECT_TRUE(Hud().gamePanel->activeSelf());
    EXPECT_FALSE(Hud().finishPanel->activeSelf());
}

// One start report per load of the game scene, carrying the levels played plus one.
// A process killed right after next (no pause) comes back on the next level, not on the
// finished one.
TEST_F(LevelProgressionTest, NextLevelIsKeptByAStartAfterAKill) {
    PressNext();
    Restart();
    EXPECT_EQ(Hud().Level(), 1);
    EXPECT_EQ(Hud().CurrentLevel(), 1);
    EXPECT_EQ(Hud().levelInfo->text, "Level 2");
    EXPECT_EQ(BoardLetters(), WordLetters(1));
}

TEST_F(LevelProgressionTest, ReportsTheLevelStartOncePerSceneLoad) {
    auto levels = [&] {
        std::vector<std::string> shown;
        for (const json& report : StartReports()) {
            EXPECT_EQ(report["subLevel"], "");
            EXPECT_EQ(report["score"], -1);
            shown.push_back(report["level"]);
        }
        return shown;
    };
    EXPECT_EQ(levels(), std::vector<std::string>{"1"});
    ASSERT_TRUE(PressRestart());
    Frames(2);
    EXPECT_EQ(levels(), std::vector<std::string>{"1"}) << "a restart in place reports nothing";
    PressNext();
    Frames(2);
    EXPECT_EQ(levels(), (std::vector<std::string>{"1", "2"}));
    Pause();
    Restart();
    EXPECT_EQ(levels(), (std::vector<std::string>{"1", "2", "2"}));
}

}  // namespace
}  // namespace Zephyrtiles::Testing
