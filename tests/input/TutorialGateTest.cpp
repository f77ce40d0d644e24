#include <gtest/gtest.h>

#include "input/DealButtonController.h"
#include "input/InputFixture.h"
#include "input/TutorialManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

class TutorialGateTest : public TutorialFixture {
protected:
    // The opening routine runs its first step 2.0 s after the level starts.
    void OpenTutorial() {
        Step(2.0f);
        ASSERT_EQ(TutorialStep(), 1);
    }

    static int TutorialStep() { return TutorialManager::Instance->TutorialStepCount; }
    static nlohmann::json State() { return GameStateReport::Build(); }

    // Taps and lets the card land; true when the tutorial moved on.
    bool Advances(const std::string& tap) {
        const int before = TutorialStep();
        const std::string arg = tap.substr(tap.find(' ') + 1);
        const bool tapped = tap.rfind("card", 0) == 0   ? TapCard(arg)
                            : tap.rfind("slot", 0) == 0 ? TapSlot(std::stoi(arg))
                                                        : TapObject(arg);
        EXPECT_TRUE(tapped) << tap;
        Step(0.4f);
        return TutorialStep() == before + 1;
    }
};

TEST_F(TutorialGateTest, EachStepLetsThroughOnlyTheTapItAsksFor) {
    // Before the opening no card can be taken; the first step comes 2.0 s in, and its hand
    // 0.5 s later, pointing at the first letter.
    Step(1.0f);
    EXPECT_FALSE(Advances("card C"));
    EXPECT_TRUE(State()["selection"].is_null());
    Step(0.65f);
    EXPECT_EQ(TutorialStep(), 1);
    CanvasController* hud = CanvasController::instance;
    EXPECT_FALSE(hud->tutorialPanel->activeSelf()) << "the step pause";
    Step(0.5f);
    EXPECT_TRUE(hud->tutorialPanel->activeSelf());
    EXPECT_TRUE(hud->clickedTutorialPanel->activeSelf());
    EXPECT_EQ(hud->handIcon->anchoredPosition(), glm::vec2(0.0f, 416.0f));

    const struct {
        const char* wrong;
        const char* right;
    } steps[] = {
        {"card A", "card C"},  // 1: the first letter
        {"slot 1", "slot 0"},  // 2: into slot 0
        {"card A", "card T"},  // 3: the second letter
        {"slot 2", "slot 1"},  // 4: into slot 1
        {"slot 0", "card A"},  // 5: the third letter (a tap on C in slot 0 would select it)
        {"slot 3", "slot 2"},  // 6: into slot 2
        {"slot 0", "slot 1"},  // 7: the second letter, now in slot 1
        {"slot 0", "slot 2"},  // 8: the third letter in slot 2, which swaps them
    };
    for (const auto& step : steps) {
        const int at = TutorialStep();
        EXPECT_FALSE(Advances(step.wrong)) << "step " << at << ": " << step.wrong;
        EXPECT_EQ(TutorialStep(), at);
        EXPECT_TRUE(Advances(step.right)) << "step " << at << ": " << step.right;
    }
    const nlohmann::json slots = State()["slots"];
    EXPECT_EQ(slots[0]["letter"], "C");
    EXPECT_EQ(slots[1]["letter"], "A");
    EXPECT_EQ(slots[2]["letter"], "T");

    ASSERT_EQ(TutorialStep(), 9);
    Advances("object CheckButton");
    EXPECT_TRUE(TutorialManager::Instance->TutorialDone);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(TutorialManager::kTutorialDoneKey), 1);
    EXPECT_FALSE(hud->tutorialPanel->activeSelf());

    // A device that completed it plays the tutorial level without the steps and the hand.
    Restart();
    Step(3.0f);
    EXPECT_TRUE(TutorialManager::Instance->TutorialDone);
    EXPECT_EQ(TutorialStep(), 0);
    EXPECT_FALSE(CanvasController::instance->tutorialPanel->activeSelf());
}

TEST_F(TutorialGateTest, LocksAndTheHammerWaitWhileTheDealButtonIsPressedEvenWhenLocked) {
    OpenTutorial();
    ASSERT_TRUE(TapObject("HammerButton"));
    EXPECT_EQ(State()["hammerActive"], false);
    // With the deals spent, the tap that gets past the lock shows the letter panel.
    DealButtonController::Instance->SetCurrentUseCount(
        DealButtonController::Instance->TotalLetterCount, 0);
    DealButtonController::Instance->CanPress = false;
    ASSERT_TRUE(TapObject("DealButton"));
    EXPECT_EQ(State()["panels"]["letter"], true);
}

TEST_F(TutorialGateTest, AFinishedTutorialGatesNothing) {
    OpenTutorial();
    TutorialManager::Instance->TutorialDone = true;
    ASSERT_TRUE(TapCard("A"));
    EXPECT_EQ(State()["selection"]["letter"], "A");
    ASSERT_TRUE(TapObject("HammerButton"));
    EXPECT_EQ(State()["hammerActive"], true);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
