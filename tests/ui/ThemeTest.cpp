// The theme: the first colour preset applied on the first frame.
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"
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

}  // namespace
}  // namespace Zephyrtiles::Testing
