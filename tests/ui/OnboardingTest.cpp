// The onboarding panel, the start tutorials and the tip button: the texts and keys by type, the
// opening's wait, the sweeping hand, the tap that starts the level, and what an unknown type does.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelController.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameStateReport.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

using Type = CanvasController::OnboardingType;

// The escaped bytes are the UTF-8 form of the curly apostrophe. The s after each one also ends the
// hex escape, since it is not a hex digit.
constexpr const char* kTutorial2Text =
    "There\xE2\x80\x99s nothing left to do. It\xE2\x80\x99s time to move any card to stock area!";
constexpr const char* kTutorial3Text =
    "New cards will come automatically after the card is moved to the stock area.";
constexpr const char* kTutorial4Text =
    "If your stock area is full and you have no moves, the game may be over.";

// Tests drive the controller directly or through EventManager, advance time with Step or Frames,
// then read the outcome from the state report. The box's scale and the hand's position are read
// from the scene objects instead.
class OnboardingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        PlayLevel(1);  // not the tutorial level, whose hand would join the panels
    }
    void TearDown() override {
        // A test may install a sink that captures its own local vector by reference. That vector
        // is gone by now, so the sink is removed before the base teardown, where a log line would
        // otherwise write into it.
        Engine::Debug::SetLogSink(nullptr);
        GameFixture::TearDown();
    }

    // Looked up on each call, so a test that restarts the game does not hold on to an earlier
    // controller.
    static CanvasController& Hud() { return *CanvasController::instance; }
    static nlohmann::json State() { return GameStateReport::Build(); }
    // Builds a fresh report each time. A name the report lacks yields a JSON null, and get<bool>
    // throws on that, so a misspelt panel fails loudly instead of reading as hidden.
    static bool Panel(const char* name) { return State()["panels"][name].get<bool>(); }
    static float AnimatedScale() { return Hud().onboardingAnimationPanel->localScale().x; }
    // The onboarding keys in the store, of all seven type names.
    static std::vector<std::string> StoredKeys() {
        // Keys are collected in ascending number, so the result compares directly with an expected
        // list written in that order.
        std::vector<std::string> keys;
        for (int i = 1; i <= 7; ++i) {
            const std::string key = "TUTORIAL" + std::to_string(i);
            if (Engine::PlayerPrefs::HasKey(key))
                keys.push_back(key);
        }
        return keys;
    }
    // Closes the shown panel by its button, as a player would, and lets it shrink away.
    void CloseByButton() {
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(Press("OnboardingCloseButton"));
        Step(0.4f);
        EXPECT_FALSE(Panel("onboarding"));
    }
    float HandX() const { return Hud().sweepHandIcon->anchoredPosition().x; }
    void StartTutorialAndWatchTaps(TutorialTypes type) {
        // The event sets up the tutorial. The tap routine is started by hand, so that a later
        // TapCanvas has something waiting for it.
        EventManager::instance->StartTutorial(type);
        Hud().StartCoroutine(Hud().CheckScreenClicked());
    }
};

TEST_F(OnboardingTest, EachTypeShowsItsTextAtOnceGrowsAfterTheWaitAndStoresItsKeyWhenClosed) {
    struct Case {
        const char* what;
        // Gives the panel a known earlier text, so the types without a text of their own have one
        // to keep.
        std::optional<Type> before;  // a panel opened and closed first
        Type type;
        const char* text;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"a type with a text", std::nullopt, Type::TUTORIAL3, kTutorial3Text, {"TUTORIAL3"}},
        {"a type without one keeps the last",
         Type::TUTORIAL2,
         Type::TUTORIAL6,
         kTutorial2Text,
         {"TUTORIAL2", "TUTORIAL6"}},
        {"the last type stores no key",
         Type::TUTORIAL4,
         Type::TUTORIAL7,
         kTutorial4Text,
         {"TUTORIAL4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys left by the previous case would otherwise turn up in StoredKeys and break the exact
        // comparison below.
        Engine::PlayerPrefs::DeleteAll();
        PlayLevel(1);
        if (c.before) {
            // With no wait the box starts growing at once, and 0.4 seconds is enough for it to
            // reach full size before the button is pressed.
            Hud().OpenOnboardingPanel(*c.before, 0.0f);
            Step(0.4f);
            CloseByButton();
        }

        Hud().OpenOnboardingPanel(c.type, 1.0f);
        EXPECT_TRUE(Panel("onboarding")) << "shown at once";
        EXPECT_EQ(State()["texts"]["onboardingText"], c.text);
        // The steps add up against the wait of 1 second: 0.95 is just before it, 1.05 just after
        // it with the growth begun, and 1.35 is past the end of the growth.
        Step(0.95f);
        EXPECT_EQ(AnimatedScale(), 0.0f) << "the box grows only after the wait";
        Step(0.1f);
        EXPECT_GT(AnimatedScale(), 0.0f);
        Step(0.3f);
        EXPECT_EQ(AnimatedScale(), 1.0f);
        EXPECT_EQ(Hud().currentOnboardingType, c.type);

        CloseByButton();
        EXPECT_EQ(AnimatedScale(), 0.0f);
        EXPECT_EQ(StoredKeys(), c.keys);
        for (const std::string& key : StoredKeys()) EXPECT_EQ(Engine::PlayerPrefs::GetInt(key), 1);
    }
}

// The type changes only once the opening's wait has passed, so an early close records the type
// shown before: on a fresh controller its initial TUTORIAL1.
TEST_F(OnboardingTest, ACloseWithinTheOpeningWaitRecordsThePreviousType) {
    // Timeline: opened at 0, closed at 0.2, checked at 0.6 while the wait still runs, and again at
    // 1.1. The close does not cancel the wait, so the type still becomes TUTORIAL3 after the panel
    // has gone.
    Hud().OpenOnboardingPanel(Type::TUTORIAL3, 1.0f);
    Step(0.2f);
    Hud().CloseOnboardingPanel();
    Step(0.4f);
    EXPECT_FALSE(Panel("onboarding"));
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"TUTORIAL1"});
    Step(0.5f);
    EXPECT_EQ(Hud().currentOnboardingType, Type::TUTORIAL3);
}

TEST_F(OnboardingTest, AStartTutorialShowsItsPanelUntilTheFirstTapStartsTheLevel) {
    struct Case {
        TutorialTypes type;
        const char* panel;
        const char* other;
        bool sweeps;
    };
    const Case cases[] = {
        {TutorialTypes::Horizontal, "horizontalTutorial", "endlessTutorial", true},
        {TutorialTypes::Endless, "endlessTutorial", "horizontalTutorial", false},
    };
    // The farthest the hand may travel in one frame at 400 units a second.
    constexpr float kStep = 400.0f * kFrame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Restart();
        StartTutorialAndWatchTaps(c.type);
        EXPECT_EQ(State()["gameState"], "Tutorial");
        EXPECT_TRUE(Panel("tutorial"));
        EXPECT_TRUE(Panel(c.panel));
        EXPECT_FALSE(Panel(c.other));
        EXPECT_FALSE(State()["tutorial"]["handShown"]) << "no tap hint with the start tutorials";

        // Three seconds of the hand: from -184 to 300 and back at 400 units a second, landing
        // exactly on each end, and on its way again.
        std::vector<float> xs;
        // The position is sampled before each frame, so the first entry is where the hand stands
        // as the tutorial starts.
        for (int i = 0; i < 180; ++i) {
            xs.push_back(HandX());
            Frames(1);
        }
        if (c.sweeps) {
            EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), -184.0f);
            EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 300.0f);
            // Rules out jumps: a hand that snapped from 300 back to -184 would move 484 units in
            // one frame. The small extra allows for float rounding.
            for (std::size_t i = 1; i < xs.size(); ++i)
                ASSERT_LE(std::abs(xs[i] - xs[i - 1]), kStep + 1e-3f) << "frame " << i;
            // The left end is searched for only from the right end onwards, so a start at -184
            // does not count. If 300 was never reached, both searches give end() and the ASSERT
            // below catches it.
            const auto right = std::find(xs.begin(), xs.end(), 300.0f);
            const auto left = std::find(right, xs.end(), -184.0f);
            ASSERT_NE(left, xs.end());
            // 180 frames in three seconds make a step of about 6.67 units, so 484 units take 72.6
            // frames. The count is whole, 72 or 73, hence the tolerance of one.
            EXPECT_NEAR(left - right, 484.0f / kStep, 1.0f) << "frames from one end to the other";
            EXPECT_GT(xs.back(), -184.0f) << "a second sweep under way";
        } else {
            // Equal extremes over all the samples mean that the hand never moved.
            EXPECT_EQ(*std::min_element(xs.begin(), xs.end()),
                      *std::max_element(xs.begin(), xs.end()));
        }

        TapCanvas(450.0f, -900.0f);
        EXPECT_EQ(State()["gameState"], "Start");
        EXPECT_FALSE(Panel(c.panel));
        EXPECT_FALSE(Panel("tutorial"));
        EXPECT_TRUE(Panel("game"));
        EXPECT_FALSE(Hud().horizontalMoveHandIcon) << "the sweep's handle is cleared";
        const float stopped = HandX();
        Step(0.5f);
        EXPECT_EQ(HandX(), stopped) << "the sweep stopped";
    }
}

TEST_F(OnboardingTest, AnUnknownTutorialTypeHidesTheFinishPanelsLogsAndShowsNoPanel) {
    std::vector<std::string> logs;
    Engine::Debug::SetLogSink([&logs](const std::string& line) { logs.push_back(line); });
    // Shown beforehand, so that finding them hidden afterwards proves the call hid them.
    Hud().finishPanel->SetActive(true);
    Hud().winPanel->SetActive(true);
    // 7 stands for no tutorial in the tests above, and the cast lets it reach the code as an
    // unknown value.
    StartTutorialAndWatchTaps(static_cast<TutorialTypes>(7));
    for (const char* panel :
         {"finish", "win", "fail", "tutorial", "endlessTutorial", "horizontalTutorial"})
        EXPECT_FALSE(Panel(panel)) << panel;
    EXPECT_EQ(logs, std::vector<std::string>{"There is not a such tutorial type"});

    // The tap routine does not know the type either: it says so and starts nothing.
    TapCanvas(450.0f, -900.0f);
    // One line came from the start and one from the tap, so the tap routine reported the type
    // exactly once.
    EXPECT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs.back(), "There is not a such tutorial type");
    EXPECT_EQ(State()["gameState"], "Tutorial");
}

}  // namespace
}  // namespace Zephyrtiles::Testing
