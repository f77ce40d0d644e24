// The theme and the small animated elements: the first colour preset applied on the first frame,
// the fading text's float and its reset, and the spin about the vertical axis.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"
#include "ui/FadingText.h"
#include "ui/Rotate.h"
#include "ui/ThemeManager.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

class ThemeTest : public GameFixture {
protected:
    static std::vector<Engine::Color> HudBackgrounds() {
        const CanvasController& hud = *CanvasController::instance;
        return {hud.restartBG->color, hud.currencyBG->color, hud.reachBG->color};
    }
    static Engine::Color CameraBackground() { return Engine::Camera::main()->backgroundColor; }
};

TEST_F(ThemeTest, OnlyTheFirstOfTwoColourPresetsIsAppliedOnTheFirstFrame) {
    const Engine::Color ui0(0.1f, 0.2f, 0.3f, 0.9f), back0(0.3f, 0.2f, 0.1f, 1.0f);
    EditAsset("scene.json", [&](json& scene) {
        auto preset = [](Engine::Color ui, Engine::Color back) {
            return json{{"lightBaseShapeColor", {1, 1, 1, 1}},
                        {"darkBaseShapeColor", {0, 0, 0, 1}},
                        {"backgroundColor", {back.x, back.y, back.z, back.w}},
                        {"UIColor", {ui.x, ui.y, ui.z, ui.w}}};
        };
        scene["ThemeManager"]["colorPresets"] = {preset(ui0, back0),
                                                 preset({0.9f, 0.0f, 0.0f, 1.0f}, {0, 0.9f, 0, 1})};
    });
    Open();
    const Engine::Color panel = SceneConfig{}.theme.panel;
    EXPECT_EQ(HudBackgrounds(), std::vector<Engine::Color>(3, panel))
        << "not before the first frame";
    Frames(1);
    EXPECT_EQ(HudBackgrounds(), std::vector<Engine::Color>(3, ui0));
    EXPECT_EQ(CameraBackground(), back0);
    Step(1.0f);
    EXPECT_EQ(HudBackgrounds(), std::vector<Engine::Color>(3, ui0));
    EXPECT_EQ(CameraBackground(), back0);
}

TEST_F(ThemeTest, WithoutAPresetTheSceneKeepsItsColours) {
    Open();
    const Engine::Color mine(0.5f, 0.4f, 0.3f, 1.0f);
    Engine::Camera::main()->backgroundColor = mine;
    CanvasController::instance->restartBG->color = mine;
    ThemeManager::instance->colorPresets.clear();
    Frames(2);
    EXPECT_EQ(CameraBackground(), mine);
    EXPECT_EQ(HudBackgrounds()[0], mine);
}

// A bare world: a text on a rectangle, built before its Awake so that its scene values are set.
class FadingTextTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr glm::vec2 kStart{10.0f, -40.0f};
    static constexpr glm::vec2 kChange{0.0f, 30.0f};

    FadingText* Make(bool active, bool startOnEnable, float seconds) {
        world.Frame(kFrame);  // a frame time for the first step
        world.BeginBuild();
        Engine::SceneObject* object = world.CreateObject("Notice");
        object->AddComponent<Engine::RectTransform>()->SetAnchoredPosition(kStart);
        object->AddComponent<Engine::Text>()->color = Engine::Color(1.0f);
        auto* fading = object->AddComponent<FadingText>();
        fading->changeAmount = kChange;
        fading->seconds = seconds;
        fading->colorStartAlpha = 0.5f;
        fading->startOnEnable = startOnEnable;
        object->SetActive(active);
        world.EndBuild();
        return fading;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    static glm::vec2 At(const FadingText* f) { return f->rectTransform->anchoredPosition(); }
    static float Alpha(const FadingText* f) { return f->text->color.w; }
    // At the start position with the start opacity, the text's own colour kept.
    static void ExpectAtStart(const FadingText* f) {
        EXPECT_EQ(At(f), kStart);
        EXPECT_EQ(f->text->color, Engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    }
    static void ExpectAtEnd(const FadingText* f) {
        EXPECT_EQ(At(f), kStart + kChange);
        EXPECT_EQ(f->text->color, Engine::Color(1.0f));
    }

    Engine::World world;
};

// Half a second is thirty frames: the first step is taken when it starts, one more at the end of
// every frame.
TEST_F(FadingTextTest, EnabledItFloatsByItsChangeWhileItsAlphaRisesToOneAndStays) {
    FadingText* fading = Make(false, true, 0.5f);
    fading->gameObject()->SetActive(true);
    EXPECT_TRUE(fading->isAnimationRunning);
    ExpectAtStart(fading);
    Frames(15);
    EXPECT_NEAR(At(fading).y, kStart.y + kChange.y / 2.0f, 1e-3f);
    EXPECT_NEAR(Alpha(fading), 0.75f, 1e-4f);
    Frames(16);
    ExpectAtEnd(fading);
    Frames(60);
    ExpectAtEnd(fading);
    EXPECT_TRUE(fading->isAnimationRunning) << "still set after a float that ended by itself";
}

TEST_F(FadingTextTest, DisabledItGoesBackToTheStartAndEnabledAgainItFloatsAnew) {
    FadingText* fading = Make(true, true, 0.5f);
    Frames(10);
    ASSERT_GT(At(fading).y, kStart.y);
    fading->gameObject()->SetActive(false);
    EXPECT_FALSE(fading->isAnimationRunning);
    ExpectAtStart(fading);
    Frames(10);
    ExpectAtStart(fading);

    fading->gameObject()->SetActive(true);
    ExpectAtStart(fading);
    Frames(15);
    EXPECT_NEAR(At(fading).y, kStart.y + kChange.y / 2.0f, 1e-3f) << "a whole float from the start";
    Frames(20);
    ExpectAtEnd(fading);
    fading->gameObject()->SetActive(false);
    ExpectAtStart(fading);
}

TEST_F(FadingTextTest, WithoutStartOnEnableItWaitsAtTheStartOpacityUntilStarted) {
    FadingText* fading = Make(true, false, 0.5f);
    ExpectAtStart(fading);  // the start opacity from creation
    Frames(60);
    ExpectAtStart(fading);
    EXPECT_FALSE(fading->isAnimationRunning);
    fading->StartButtonAnimation();
    Frames(10);
    fading->StopButtonAnimation();
    ExpectAtStart(fading);
    Frames(40);
    ExpectAtStart(fading);  // stopped, not only put back
    fading->StartButtonAnimation();
    Frames(31);
    ExpectAtEnd(fading);
}

TEST_F(FadingTextTest, ANoughtOrNegativeDurationLandsOnTheFirstStep) {
    for (float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        FadingText* fading = Make(false, true, seconds);
        fading->gameObject()->SetActive(true);
        ExpectAtEnd(fading);
    }
}

// The spin is about world Y at a hundred degrees a second, from the world angles of the first
// frame, whatever the frame time.
TEST(RotateTest, SpinsAboutWorldYAtAHundredDegreesASecondKeepingItsOtherAngles) {
    struct Case {
        const char* what;
        glm::vec3 parent;  // the parent's Euler angles
        glm::vec3 world;   // the object's at the start
        float frame;
        int frames;
        glm::vec3 expected;  // world Euler angles at the end
    };
    const Case cases[] = {
        {"a hundredth of a second", {0, 0, 0}, {10, 20, 30}, 0.01f, 1, {10, 21, 30}},
        {"half a second of frames", {0, 0, 0}, {10, 20, 30}, 1.0f / 60.0f, 30, {10, 70, 30}},
        {"under a tilted parent", {20, 0, 0}, {20, 0, 0}, 1.0f / 60.0f, 60, {20, 100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::World world;
        Engine::SceneObject* parent = world.CreateObject("Parent");
        parent->transform().SetEulerAngles(c.parent);
        Engine::SceneObject* object = world.CreateObject("Star", &parent->transform());
        object->transform().SetEulerAngles(c.world);
        auto* rotate = object->AddComponent<Rotate>();
        for (int i = 0; i < c.frames; ++i) world.Frame(c.frame);
        const glm::vec3 angle = rotate->angle;
        EXPECT_NEAR(angle.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(angle.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(angle.z, c.expected.z, 1e-3f);
        // Compared as rotations: angles read back from one are unique only within a range.
        const float same = std::fabs(
            glm::dot(object->transform().rotation(), glm::quat(glm::radians(c.expected))));
        EXPECT_NEAR(same, 1.0f, 1e-5f);
        if (std::fabs(c.expected.y) < 90.0f) {
            const glm::vec3 read = object->transform().eulerAngles();
            EXPECT_NEAR(read.x, c.expected.x, 1e-3f);
            EXPECT_NEAR(read.y, c.expected.y, 1e-3f);
            EXPECT_NEAR(read.z, c.expected.z, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
