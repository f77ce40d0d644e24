/*
 * Checks the start of the game and the event hub that ties its parts together. The boot tests open
 * the boot scene and step whole frames, watching the timed scene load and the analytics events
 * written to a log file. The hub tests raise events through EventManager and read the outcome from
 * LevelController, CanvasController and LevelManager. These are reached through static instance
 * pointers, which a scene reload replaces, so a pointer taken before one must not be used after
 * it.
 */
#include <string>
#include <vector>

#include <fstream>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppEventsService.h"
#include "platform/services/Debug.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

class BootTest : public GameFixture {
protected:
    // GameFixture::SetUp is not called here, so the test starts in the boot scene. The service is
    // reset first because its state is static and would carry over from an earlier test in the
    // same process.
    void SetUp() override {
        Engine::AppEventsService::ResetForTests();
        Open(SceneIndex::kBoot);
    }
};

TEST_F(BootTest, GameSceneLoadsHalfASecondAfterTheBootScenesFirstFrameAndNotBefore) {
    Frames(30);  // the first frame is at time 0; this reaches 29/60 s
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 0);
    Frames(1);  // 0.5 s: the load happens at the end of this frame
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Tutorial)
        << "before the first game frame";
    Frames(1);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Start);
    EXPECT_FALSE(Engine::Debug::logEnabled) << "the presets switch the log off";
}

TEST_F(BootTest, AppActivationSurvivesTheLoadAndActivatesOnEveryResumeOnly) {
    std::filesystem::path log = dataDir() / "analytics.jsonl";
    // Reads the whole log again on each call and counts matching lines. The quotes around the name
    // keep a longer event name from matching, and a log that can't be opened counts as 0.
    auto count = [&](const std::string& event) {
        std::ifstream in(log);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find("\"" + event + "\"") != std::string::npos;
        return n;
    };
    // Frame 31 loads the game scene and frame 32 is its first, so the counts below cover both
    // sides of the load.
    Frames(32);
    ASSERT_NE(world().Find("AppActivationController"), nullptr) << "kept across the scene load";
    EXPECT_EQ(count("appEvents.init"), 1);
    EXPECT_EQ(count("appEvents.activateApp"), 1);
    Pause();
    EXPECT_EQ(count("appEvents.activateApp"), 1) << "pausing sends nothing";
    // Two resumes with a pause between them: the count goes from 1 to 2, stays there, then reaches
    // 3.
    world().SendApplicationPause(false);
    world().SendApplicationPause(true);
    world().SendApplicationPause(false);
    EXPECT_EQ(count("appEvents.activateApp"), 3);
    EXPECT_EQ(count("appEvents.init"), 1);
}

class HubTest : public GameFixture {};

TEST_F(HubTest, FinishSetsFinishWhateverItsArgumentAndTutorialStoresItsType) {
    LevelController* state = LevelController::instance;
    EventManager::instance->FinishLevel(false);
    EXPECT_EQ(state->currentGameState, GameStates::Finish);
    EXPECT_EQ(state->currentFinishType, FinishTypes::Win);
    EventManager::instance->StartTutorial(TutorialTypes::Horizontal);
    EXPECT_EQ(state->currentGameState, GameStates::Tutorial);
    EXPECT_EQ(state->currentTutorialType, TutorialTypes::Horizontal);
    EventManager::instance->StartLevel();
    EXPECT_EQ(state->currentGameState, GameStates::Start);
    // StartLevel has moved the state off Finish, so this second check can't pass on the value left
    // by the first call.
    EventManager::instance->FinishLevel(true);
    EXPECT_EQ(state->currentGameState, GameStates::Finish);
}

TEST_F(HubTest, AfterNextLevelReloadEverySubscriberIsSubscribedOnceToTheNewHub) {
    EventManager* first = EventManager::instance;
    // The counts are copied out now because the reload frees this hub. They are also taken before
    // the test adds its own subscriber: with 3 here, the old hub would show 4 afterwards.
    std::size_t startLevel = first->OnStartLevel.Count();
    std::size_t finish = first->FinishLevelSubscriberCount();
    std::size_t tutorial = first->StartTutorialSubscriberCount();
    std::size_t next = first->OnClickNextButton.Count();
    EXPECT_GE(startLevel, 3u);  // state holder, HUD, level manager
    // The new hub may well be made where the old one was freed, so the old one is told apart by a
    // subscriber of the test's own, which a new hub does not have.
    first->OnStartLevel += [] {};

    first->ClickNextButton();
    Frames(1);  // reload at the end of the frame
    EventManager* hub = EventManager::instance;
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->OnStartLevel.Count(), startLevel) << "a new hub, without the test's subscriber";
    EXPECT_EQ(hub->FinishLevelSubscriberCount(), finish);
    EXPECT_EQ(hub->StartTutorialSubscriberCount(), tutorial);
    EXPECT_EQ(hub->OnClickNextButton.Count(), next);
    // The state becomes Start only in the first frame after the load, as in the boot test.
    Frames(1);
    EXPECT_EQ(LevelController::instance->currentGameState, GameStates::Start);
    EXPECT_EQ(CanvasController::instance->Level(), 1);
    EXPECT_EQ(LevelManager::instance->currentLevel, LevelManager::instance->levels[1].get());
}

TEST_F(HubTest, LogLinesOfTheButtonsFollowTheLogSwitch) {
    std::vector<std::string> lines;
    Engine::Debug::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    Engine::Debug::logEnabled = false;
    EventManager::instance->OnClickRestartButton.Invoke();
    EXPECT_TRUE(lines.empty());
    Engine::Debug::logEnabled = true;
    EventManager::instance->ClickRestartButton();
    EXPECT_EQ(lines, std::vector<std::string>{"ClickRestartButton"});
    // The sink holds a reference to the local lines, so it must be removed before the test
    // returns. EXPECT failures don't end the test, so this line is still reached after one.
    Engine::Debug::SetLogSink(nullptr);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
