// The HUD's frame-stepped animations on the real game scene: the currency count-up, the shared
// panel scale, the word slider and the level timer.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/PlayerProgress.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

// Drives the HUD's animations on the live canvas controller and checks them against simulated
// time. A test starts an animation through the controller, advances the scene with Step (seconds)
// or Frames, then reads back the value, text, scale or width it left. The currency count, panel
// scale and word slider each keep a single routine handle on the controller, so a second start
// replaces the running routine, while the timer refuses one. Exact comparisons mark where an
// animation must land; tolerances cover values read in mid-flight.
class HudAnimationTest : public GameFixture {
protected:
    static CanvasController& Hud() { return *CanvasController::instance; }
    // Reads x alone as the scale of the counter text, so a stretch along y or z would go unnoticed
    // here.
    static float TextScale() { return Hud().currencyText->transform()->localScale().x; }
};

// The count-up starts from the whole part of the currency, writes every step through the store
// and ends on start + value with the counter text back at its resting scale.
TEST_F(HudAnimationTest, CurrencyCountUpEndsOnStartPlusValueAtTheRestingScale) {
    struct Case {
        float currency;
        int value;
        float time;
        float halfway;  // the currency after half the time (the end when time is 0)
        float end;
    };
    const Case cases[] = {
        {120.0f, 50, 0.0f, 170.0f, 170.0f},  // no time: done in one step
        {120.5f, 50, 0.0f, 170.0f, 170.0f},  // from the whole part
        {100.0f, 60, 1.0f, 130.0f, 160.0f},
        {100.0f, -30, 0.5f, 85.0f, 70.0f},  // counts down
    };
    // Sets the grown scale explicitly, so the 1.2 expected below does not depend on what the scene
    // holds.
    Hud().currencyTextAnimScale = glm::vec3(1.2f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " over " + std::to_string(c.time) + " s");
        Hud().StoreCurrency(c.currency);
        Hud().SetCurrency(c.value, c.time);
        // Checked before any frame runs: SetCurrency itself grows the text, even when the time is
        // 0.
        EXPECT_FLOAT_EQ(TextScale(), 1.2f) << "grown while counting";
        Step(c.time / 2.0f);
        // Both timed cases count 60 a second (60 over 1 s, 30 over 0.5 s), which is 1 a frame, so
        // the tolerance allows one frame of drift.
        EXPECT_NEAR(Hud().Currency(), c.halfway, 1.0f);
        EXPECT_EQ(Hud().currencyText->text, PlayerProgress::FormatCurrency(Hud().Currency()));
        // The two extra frames let the routine write its end value, restore the text and clear its
        // handle before the exact checks.
        Step(c.time / 2.0f + 2 * kFrame);
        EXPECT_EQ(Hud().Currency(), c.end);
        EXPECT_EQ(Hud().currencyText->text, PlayerProgress::FormatCurrency(c.end));
        EXPECT_FLOAT_EQ(TextScale(), CanvasController::kCurrencyTextRestScale);
        EXPECT_FALSE(Hud().currencyCo) << "the count clears its handle when it ends";
    }
}

// The first count would go from 100 to 200 in a second and is cut off near 150. The second starts
// from the whole part of the currency, so the exact reached + 10 also requires the interrupted
// count to have stored a whole number.
TEST_F(HudAnimationTest, ANewCountUpStopsTheRunningOneAndStartsFromWhereItGot) {
    Hud().StoreCurrency(100.0f);
    Hud().SetCurrency(100, 1.0f);
    Step(0.5f);
    const float reached = Hud().Currency();
    ASSERT_GT(reached, 140.0f);
    ASSERT_LT(reached, 160.0f);
    Hud().SetCurrency(10, 0.0f);
    // Outlasts the half second the first count had left, so a surviving routine would show in the
    // result.
    Step(1.0f);
    EXPECT_EQ(Hud().Currency(), reached + 10.0f) << "the first count never resumes";
}

class PanelScaleTest : public HudAnimationTest {
protected:
    Engine::Transform* NewPanel(const char* name) {
        Engine::Transform* panel =
            &world().CreateObject(name, &world().Find("Canvas")->transform())->transform();
        // A scale of 0.5 makes a panel that no animation has touched yet recognisable.
        panel->SetLocalScale(glm::vec3(0.5f));
        return panel;
    }
};

// After its wait the panel follows the curve over a quarter of a second (smoothed frame time
// times four) and ends exactly on the curve's last value.
TEST_F(PanelScaleTest, APanelWaitsThenFollowsTheCurveForAQuarterSecondToItsEnd) {
    Engine::Transform* panel = NewPanel("ShownPanel");
    const Engine::AnimationCurve& up = Hud().scaleUpCurve;
    Hud().StartScaleAnimation(panel, up, 0.2f);
    Step(0.2f - kFrame);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f) << "still waiting";
    Frames(1);
    // The first step already advances the curve: it is read at 4/60, not at 0.
    EXPECT_FLOAT_EQ(panel->localScale().x, up.Evaluate(4.0f * kFrame));
    float peak = 0.0f;
    // Starts at 1 because the frame above took the first step. Fifteen steps of 4/60 reach 1, and
    // one more frame ends the routine, hence 16. The limit of 100 keeps a routine that does not
    // end from hanging the test.
    int frames = 1;
    while (Hud().scaleEnumarator.IsRunning() && frames < 100) {
        Frames(1);
        ++frames;
        peak = std::max(peak, panel->localScale().x);
    }
    EXPECT_EQ(frames, 16) << "fifteen steps of a sixtieth of a second, then the last wait";
    EXPECT_FLOAT_EQ(panel->localScale().x, up.Evaluate(1.0f));
    EXPECT_GT(peak, 1.0f) << "the scene's show curve overshoots before it settles";
    EXPECT_EQ(panel->localScale(), glm::vec3(panel->localScale().x)) << "uniform";
}

TEST_F(PanelScaleTest, ScalingAnotherPanelStopsTheFirstWhereItIs) {
    Engine::Transform* first = NewPanel("First");
    Engine::Transform* second = NewPanel("Second");
    Hud().StartScaleAnimation(first, Hud().scaleDownCurve, 0.0f);
    EXPECT_FLOAT_EQ(first->localScale().x, 0.5f) << "a wait of 0 lasts until the next frame";
    // Five steps of 4/60 bring the curve to about a third, far enough from both ends to show a
    // stop midway.
    Frames(5);
    const float stoppedAt = first->localScale().x;
    ASSERT_LT(stoppedAt, 1.0f);
    ASSERT_GT(stoppedAt, 0.0f);
    Hud().StartScaleAnimation(second, Hud().scaleUpCurve, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(first->localScale().x, stoppedAt);
    EXPECT_FLOAT_EQ(second->localScale().x, Hud().scaleUpCurve.Evaluate(1.0f));
    // Starting and stopping within the same frame must leave the scale alone, since the first step
    // comes on the next frame.
    Hud().StartScaleAnimation(first, Hud().scaleDownCurve, 0.0f);
    Hud().StopScaleAnimation();
    Step(0.5f);
    EXPECT_FLOAT_EQ(first->localScale().x, stoppedAt) << "stopped before its first step";
}

// The word slider moves toward its target at 0.8 a second and lands on it exactly.
TEST_F(HudAnimationTest, WordSliderMovesAtMostPointEightASecondAndLandsOnItsTarget) {
    Engine::Slider& slider = *Hud().wordSlider;
    Hud().StartWordSliderAnimation(0.5f);
    Step(0.25f);
    // The start call moves the slider once itself, so 0.25 s gives sixteen steps: 0.8 * 16/60,
    // about 0.213.
    EXPECT_NEAR(slider.value(), 0.8f * (0.25f + kFrame), 1e-4f) << "one step at the start";
    // The remaining 0.287 takes about 0.36 s, so the slider arrives within this half second and
    // the last step must be cut short to hit 0.5 exactly.
    Step(0.5f);
    EXPECT_EQ(slider.value(), 0.5f);
    EXPECT_FALSE(Hud().wordSliderAnimation.IsRunning()) << "it ends on its target";

    Hud().StartWordSliderAnimation(1.0f);
    Step(0.25f);
    const float risen = slider.value();
    // Turned round in mid-rise: from about 0.713 it falls to about 0.5. Were the rise still
    // running, the two would cancel out.
    Hud().StartWordSliderAnimation(0.0f);
    Step(0.25f);
    const float falling = slider.value();
    EXPECT_NEAR(falling, risen - 0.8f * (0.25f + kFrame), 1e-4f) << "the rise was stopped";
    Hud().StopWordSliderAnimation();
    Step(0.5f);
    // Stopping keeps the value reached instead of jumping to the target of 0.
    EXPECT_EQ(slider.value(), falling);
    EXPECT_FALSE(Hud().wordSliderAnimation);
}

TEST_F(HudAnimationTest, WordSliderTakesTheWidthOfAWordLengthAndItsFillFollows) {
    auto* rect = Hud().wordSlider->GetComponent<Engine::RectTransform>();
    auto* fill = Hud().wordSlider->fill->GetComponent<Engine::RectTransform>();
    // Indexed by letters - 2, so 2 letters take 156 and 9 take 709.
    const float widths[] = {156, 237, 330, 400, 470, 560, 627, 709};
    for (int letters = 2; letters <= 9; ++letters) {
        Hud().ChangeWordSliderSize(letters);
        const float width = widths[letters - 2];
        EXPECT_EQ(rect->sizeDelta, glm::vec2(width, 23.88f)) << letters << " letters";
        // The fill stays 6 units narrower than the slider: 150/156 for two letters. Comparing a
        // ratio of screen sizes cancels out the canvas scale.
        EXPECT_FLOAT_EQ(fill->ScreenSize().x / rect->ScreenSize().x, (width - 6.0f) / width)
            << letters << " letters";
    }
    // Relies on the loop above ending at 9 letters: a length outside 2 to 9 keeps the last width,
    // 709.
    for (int letters : {1, 10, 0, -3}) {
        Hud().ChangeWordSliderSize(letters);
        EXPECT_EQ(rect->sizeDelta, glm::vec2(709, 23.88f)) << letters << " letters: unchanged";
    }
    Hud().SetReachText(3);
    EXPECT_EQ(Hud().reachText->text, "Reach 3");
}

// The timer counts play time once started; a second start neither resets nor doubles it.
TEST_F(HudAnimationTest, TimerCountsFromZeroAndRefusesASecondStart) {
    Hud().StartTimer();
    Step(1.0f);
    EXPECT_NEAR(Hud().timer, 1.0f, 1e-4f);
    Hud().StartTimer();
    Step(0.5f);
    // A reset would give 0.5 here and a doubled count 2.0.
    EXPECT_NEAR(Hud().timer, 1.5f, 1e-4f);
    Hud().StopTimer();
    Step(0.5f);
    EXPECT_NEAR(Hud().timer, 1.5f, 1e-4f);
    Hud().StartTimer();
    // Read before any frame runs, so the start itself clears the 1.5 left by the stop.
    EXPECT_EQ(Hud().timer, 0.0f) << "a start after a stop counts again from zero";
    Step(0.25f);
    EXPECT_NEAR(Hud().timer, 0.25f, 1e-4f);
}

// The goal point lies behind the currency counter, at the depth of the point (0, 0, 90).
TEST_F(HudAnimationTest, GoalPointIsBehindTheCurrencyCounter) {
    const Engine::Camera& camera = *Engine::Camera::main();
    const glm::vec3 goal = Hud().GetGoalUIPosition();
    // Projects the goal back to the screen, where it must coincide with the counter's position,
    // which is already in screen coordinates.
    const glm::vec3 seen = camera.WorldToScreenPoint(goal);
    const glm::vec3 counter = Hud().currencyText->transform()->position();
    EXPECT_NEAR(seen.x, counter.x, 1e-2f);
    EXPECT_NEAR(seen.y, counter.y, 1e-2f);
    EXPECT_NEAR(seen.z, glm::distance(camera.transform()->position(), glm::vec3(0, 0, 90)), 1e-3f);
}

TEST_F(HudAnimationTest, ThemeColoursTheHudBackgroundsAndTheCamera) {
    // The two colours differ in every channel but alpha, so swapped arguments would fail the
    // checks.
    const Engine::Color ui{0.1f, 0.2f, 0.3f, 1.0f};
    const Engine::Color background{0.7f, 0.6f, 0.5f, 1.0f};
    Hud().SetColorUIObjects(ui, background);
    EXPECT_EQ(world().Find("RestartButton")->GetComponent<Engine::Image>()->color, ui);
    EXPECT_EQ(world().Find("CurrencyCounter")->GetComponent<Engine::Image>()->color, ui);
    EXPECT_EQ(Hud().reachBG->color, ui) << "also while the word slider is hidden";
    EXPECT_EQ(Engine::Camera::main()->backgroundColor, background);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
