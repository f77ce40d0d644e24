/*
 * Checks, for several window sizes, that canvas and screen coordinates convert into each other and
 * that picking through the camera agrees with them. The fixture puts the parameter into the static
 * Screen size, which the frame, the conversions and the camera checks then work with. Each test
 * runs once per size.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/sdl/TinyScene.h"

using namespace Engine;
using Engine::Testing::TinyScene;

namespace {

class ScreenMappingTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        Screen::width = GetParam().x;
        Screen::height = GetParam().y;
    }
    // The size is static and outlives the test, so it is set back to 540x960 for whatever runs
    // next in the process.
    void TearDown() override {
        Screen::width = 540;
        Screen::height = 960;
    }
    // Declared before scene, which is built on it and so must be constructed after it and
    // destroyed first. Both exist before SetUp sets the window size.
    World world;
    TinyScene scene{world};
};

TEST_P(ScreenMappingTest, CanvasAndScreenRoundTripInsideTheCentredFrame) {
    Screen::Frame frame = Screen::GameFrame();
    float w = static_cast<float>(Screen::width);
    float h = static_cast<float>(Screen::height);
    // The 9:16 frame touches two opposite edges and is centred between the other two.
    EXPECT_TRUE(std::abs(frame.size.x - w) < 0.01f || std::abs(frame.size.y - h) < 0.01f);
    EXPECT_NEAR(frame.size.x / frame.size.y, 1080.0f / 1920.0f, 1e-4f);
    // Equal margins on both sides: at 800x600 the frame is 337.5 wide and starts at 231.25, and 2
    // * 231.25 + 337.5 = 800.
    EXPECT_NEAR(frame.origin.x * 2.0f + frame.size.x, w, 0.01f);
    EXPECT_NEAR(frame.origin.y * 2.0f + frame.size.y, h, 0.01f);

    // The canvas is 1080x1920 with its zero in the middle, so its lowest corner must land on the
    // frame's origin.
    EXPECT_NEAR(glm::distance(Screen::CanvasToScreen({-540.0f, -960.0f}), frame.origin), 0.0f,
                0.01f);
    EXPECT_NEAR(glm::distance(Screen::CanvasToScreen({540.0f, 960.0f}), frame.origin + frame.size),
                0.0f, 0.01f);
    for (glm::vec2 canvas : {glm::vec2(0.0f), glm::vec2(-310.0f, -370.0f),
                             glm::vec2(190.0f, 270.0f), glm::vec2(540.0f, -960.0f)}) {
        glm::vec2 back = Screen::ScreenToCanvas(Screen::CanvasToScreen(canvas));
        EXPECT_NEAR(back.x, canvas.x, 1e-3f);
        EXPECT_NEAR(back.y, canvas.y, 1e-3f);
    }
}

TEST_P(ScreenMappingTest, RayThroughAnObjectsScreenPointHitsItsCollider) {
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    glm::vec3 onScreen = camera->WorldToScreenPoint(scene.card->transform().position());
    RaycastHit hit;
    // An ASSERT, because hit is only worth reading once the ray has struck something.
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(onScreen), hit));
    EXPECT_EQ(hit.gameObject(), scene.card);

    // The hexagon has no collider: a ray through it hits nothing.
    glm::vec3 beside = camera->WorldToScreenPoint(scene.hexagon->transform().position());
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay(beside), hit));
}

// The first two sizes are exactly 9:16, 800x600 is wider and leaves margins at the sides, and
// 720x1600 is taller and leaves 160 at top and bottom.
INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenMappingTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920),
                                           glm::ivec2(800, 600), glm::ivec2(720, 1600)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
