// Level one's tutorial as it ships (T, O and W; TOW is already a word before the swap): it never
// jams, whatever restart, relaunch or early check comes in between, and its hand alone wins it.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LevelManager.h"
#include "input/DealButtonController.h"
#include "platform/input/TouchPoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GameStateReport.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"
#include "ui/NoticeView.h"
#include "ui/SettingsPanel.h"

namespace Zephyrtiles::Testing {
namespace {

// The tap each step asks for, by step: T, O and W into slots 0 to 2, O and W swapped, check.
constexpr std::array<const char*, 9> kPath = {
    "card T", "slot 0", "card O", "slot 1", "card W", "slot 2", "slot 1", "slot 2", "CheckButton",
};

class TutorialPlayTest : public GameFixture {
protected:
    void SetUp() override {
        assetDir = ZEPHYRTILES_ASSET_DIR;
        GameFixture::SetUp();
    }

    static nlohmann::json State() { return GameStateReport::Build(); }
    static int StepNow() { return State()["tutorial"]["step"].get<int>(); }

    // Waits up to four seconds for the tutorial to reach the step.
    bool WaitForStep(int step) {
        for (int frame = 0; frame < 240 && StepNow() != step; ++frame) Frames(1);
        return StepNow() == step;
    }

    // Taps what the step asks for, by name, and lets the card land.
    void TapPath(int step) {
        const std::string tap = kPath[static_cast<std::size_t>(step - 1)];
        ASSERT_TRUE(TapNamed(tap)) << tap;
        Step(0.4f);
    }

    // Plays the path from the step the tutorial is at through the step before `until`.
    void PlayFrom(int from, int until) {
        for (int step = from; step < until; ++step) {
            ASSERT_TRUE(WaitForStep(step)) << "stuck at " << StepNow() << ", wanted " << step;
            TapPath(step);
        }
    }

    // The tutorial recorded, the level won and its panel shown with no hand over it.
    void ExpectWonAndRecorded() {
        Step(3.5f);
        const nlohmann::json state = State();
        EXPECT_EQ(state["panels"]["win"], true);
        EXPECT_EQ(state["tutorial"]["done"], true);
        EXPECT_EQ(state["tutorial"]["recorded"], true);
        EXPECT_EQ(state["tutorial"]["handShown"], false);
    }
};

// A restart clears the selection that a slot step waits on; the tutorial goes back to the step
// the fresh deal calls for.
class RestartAtStep : public TutorialPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RestartAtStep, StartsTheTutorialAgainFromTheFreshDeal) {
    PlayFrom(1, GetParam());
    ASSERT_TRUE(WaitForStep(GetParam()));
    LevelManager::instance->RestartLevel();
    Step(1.0f);
    PlayFrom(1, 10);
    ExpectWonAndRecorded();
}

INSTANTIATE_TEST_SUITE_P(SlotSteps, RestartAtStep, ::testing::Values(2, 4, 6, 8));

// A relaunch keeps the board and the slots but not the selection: the tutorial resumes at the
// step they call for.
TEST_F(TutorialPlayTest, ARelaunchResumesAtTheStepTheSlotsCallFor) {
    PlayFrom(1, 3);  // T in slot 0
    ASSERT_TRUE(WaitForStep(3));
    Pause();
    Restart();
    Step(3.0f);
    EXPECT_EQ(StepNow(), 3);
    PlayFrom(3, 10);
    ExpectWonAndRecorded();
}

// TOW is the level's word: checked before the swap, it wins, and the win records the tutorial.
class CheckAtStep : public TutorialPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(CheckAtStep, WinsRecordsTheTutorialAndShowsNoHand) {
    PlayFrom(1, GetParam());
    ASSERT_TRUE(WaitForStep(GetParam()));
    ASSERT_TRUE(TapObject("CheckButton"));
    ExpectWonAndRecorded();
    Pause();
    Restart();
    Step(3.0f);
    EXPECT_EQ(State()["tutorial"]["handShown"], false) << "after the relaunch";
}

INSTANTIATE_TEST_SUITE_P(BeforeTheSwap, CheckAtStep, ::testing::Values(7, 8));

// The daily puzzle would leave level one half taught: pressed mid-tutorial it says when it
// opens and the step stays; after the tutorial's level it opens.
TEST_F(TutorialPlayTest, TheDailyPuzzleWaitsForTheTutorial) {
    PlayFrom(1, 3);
    ASSERT_TRUE(WaitForStep(3));
    ASSERT_TRUE(Press("DailyButton"));
    Frames(2);
    EXPECT_FALSE(LevelManager::instance->DailyPlaying());
    EXPECT_EQ(NoticeView::instance->Shown(), CanvasController::kDailyAfterTutorialNotice);
    EXPECT_EQ(StepNow(), 3);
    PlayFrom(3, 10);
    ExpectWonAndRecorded();
    ASSERT_TRUE(Press("NextButton"));
    Frames(2);
    ASSERT_TRUE(Press("DailyButton"));
    Frames(2);
    EXPECT_TRUE(LevelManager::instance->DailyPlaying());
}

// No step asks for the bin (Backspace taps it too): a selected tutorial letter stays.
TEST_F(TutorialPlayTest, TheBinTakesNoTutorialLetter) {
    PlayFrom(1, 2);  // T selected
    ASSERT_TRUE(WaitForStep(2));
    ASSERT_TRUE(TapObject("Bin"));
    Step(0.4f);
    EXPECT_EQ(State()["selection"]["letter"], "T");
    EXPECT_EQ(StepNow(), 2);
    PlayFrom(2, 10);
    ExpectWonAndRecorded();
}

// No hand, and no caption, over a panel: the settings or a purchase panel opened mid-step hides
// them, and closing it brings them back at the same step.
TEST_F(TutorialPlayTest, APanelOverTheGameHidesTheHandUntilItCloses) {
    PlayFrom(1, 3);
    ASSERT_TRUE(WaitForStep(3));
    Step(0.6f);
    ASSERT_EQ(State()["tutorial"]["handShown"], true);
    ASSERT_EQ(State()["tutorial"]["caption"], "Tap O");
    const struct {
        const char* open;
        const char* close;
    } panels[] = {{SettingsPanel::kGearButton, SettingsPanel::kCloseButton},
                  {"DealButton", "CloseLetterPanelButton"}};
    // Spent deals make the deal button open the letter panel.
    DealButtonController::Instance->SetCurrentUseCount(
        DealButtonController::Instance->TotalLetterCount, 0);
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.open);
        ASSERT_TRUE(TapNamed(panel.open));
        Step(0.5f);
        EXPECT_EQ(State()["tutorial"]["handShown"], false);
        EXPECT_TRUE(State()["tutorial"]["caption"].is_null());
        ASSERT_TRUE(Press(panel.close));
        Step(1.0f);
        EXPECT_EQ(State()["tutorial"]["handShown"], true);
        EXPECT_EQ(State()["tutorial"]["caption"], "Tap O");
        EXPECT_EQ(StepNow(), 3);
    }
    // A panel opened within a step's pause: the pause ends under it, still with no hand.
    ASSERT_TRUE(TapCard("O"));
    ASSERT_TRUE(TapNamed(SettingsPanel::kGearButton));
    Step(1.0f);
    EXPECT_EQ(StepNow(), 4);
    EXPECT_EQ(State()["tutorial"]["handShown"], false);
    ASSERT_TRUE(Press(SettingsPanel::kCloseButton));
    Step(1.0f);
    EXPECT_EQ(State()["tutorial"]["handShown"], true);
    EXPECT_EQ(State()["tutorial"]["caption"], "Put it in the second slot");
}

// A new player who does nothing but tap where the hand points, reading the step's target from
// the state line: the hand stands beside that target, its fingertip off the card, and every tap
// is let through. A restart or a relaunch at any step changes nothing of that.
enum class Break { None, Restart, Relaunch };
struct HandRun {
    Break interruption;
    int atStep;
};

class HandAlone : public TutorialPlayTest, public ::testing::WithParamInterface<HandRun> {
protected:
    // Waits up to four seconds for the hand to show; false when it does not.
    bool WaitForHand() {
        for (int frame = 0; frame < 240 && State()["tutorial"]["handShown"] != true; ++frame)
            Frames(1);
        return State()["tutorial"]["handShown"] == true;
    }

    // Taps the target of the hand that shows, as the state line names it.
    bool FollowTheHand() {
        const nlohmann::json tutorial = State()["tutorial"];
        if (tutorial["target"].is_null())
            return false;
        const int step = tutorial["step"].get<int>();
        SCOPED_TRACE("step " + std::to_string(step));
        const nlohmann::json& target = tutorial["target"];
        const glm::vec2 at =
            Engine::Screen::CanvasToScreen({target["x"].get<float>(), target["y"].get<float>()});
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(Engine::Camera::main()->ScreenPointToRay({at, 0.0f}), hit) ||
            hit.collider == nullptr)
            return false;
        EXPECT_EQ(hit.collider->gameObject()->name, target["name"]);
        glm::vec2 min;
        glm::vec2 max;
        EXPECT_TRUE(Engine::TouchPoint::Bounds(hit.collider->gameObject(), min, max));
        const glm::vec2 tip = Engine::Screen::CanvasToScreen(
            {tutorial["hand"]["x"].get<float>(), tutorial["hand"]["y"].get<float>()});
        const bool onTarget =
            glm::all(glm::greaterThan(tip, min)) && glm::all(glm::lessThan(tip, max));
        EXPECT_FALSE(onTarget) << "the fingertip is over " << target["name"];
        const glm::vec2 nearest = glm::clamp(tip, min, max);
        EXPECT_LE(glm::distance(tip, nearest), 0.05f * static_cast<float>(Engine::Screen::height))
            << "the hand is far from " << target["name"];
        EXPECT_FALSE(tutorial["caption"].is_null());
        TapCanvas(target["x"].get<float>(), target["y"].get<float>());
        Step(0.4f);
        return true;
    }
};

TEST_P(HandAlone, WinsLevelOne) {
    const HandRun run = GetParam();
    bool interrupted = run.interruption == Break::None;
    for (int taps = 0; taps < 30 && State()["tutorial"]["done"] != true; ++taps) {
        ASSERT_TRUE(WaitForHand()) << "no hand at step " << StepNow();
        if (!interrupted && StepNow() == run.atStep) {
            interrupted = true;
            if (run.interruption == Break::Restart) {
                LevelManager::instance->RestartLevel();
            } else {
                Pause();
                Restart();
            }
            Frames(1);
            continue;
        }
        ASSERT_TRUE(FollowTheHand()) << "no target at step " << StepNow();
    }
    EXPECT_TRUE(interrupted);
    ExpectWonAndRecorded();
    const nlohmann::json won = State();
    EXPECT_EQ(won["levelRecord"]["CompletedCount"], won["levelRecord"]["TotalLetterCount"]);
    EXPECT_EQ(won["texts"]["levelCompleted"], "Level  1\nCompleted!");
    ASSERT_TRUE(Press("NextButton"));
    Frames(2);
    const nlohmann::json next = State();
    EXPECT_EQ(next["gameState"], "Start");
    EXPECT_EQ(next["levelRecord"]["LevelIndex"], 2);
    EXPECT_EQ(next["tutorial"]["recorded"], true);
    EXPECT_EQ(next["tutorial"]["handShown"], false);
}

std::vector<HandRun> Runs() {
    std::vector<HandRun> runs = {{Break::None, 0}};
    for (const Break interruption : {Break::Restart, Break::Relaunch}) {
        for (int step = 1; step <= 9; ++step) runs.push_back({interruption, step});
    }
    return runs;
}

std::string RunName(const ::testing::TestParamInfo<HandRun>& info) {
    const char* const kinds[] = {"Plain", "RestartAtStep", "RelaunchAtStep"};
    const HandRun& run = info.param;
    return kinds[static_cast<int>(run.interruption)] +
           (run.atStep > 0 ? std::to_string(run.atStep) : std::string());
}

INSTANTIATE_TEST_SUITE_P(EveryStep, HandAlone, ::testing::ValuesIn(Runs()), RunName);

}  // namespace
}  // namespace Zephyrtiles::Testing
