/*
 * Checks the size a rect reports inside a sized parent, in canvas units right after each change
 * and in screen units after a frame.
 */
#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace Engine;

namespace {

// A stretched element fills its parent grown by its size delta, and follows a resize.
TEST(RectTransformTest, AStretchedElementFollowsItsParentsSize) {
    // Screen's size is static, so an earlier test's values would otherwise carry over.
    Screen::width = 540;
    Screen::height = 960;
    World world;
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* bar = world.CreateObject("Bar", &canvas->transform());
    auto* barRect = bar->AddComponent<RectTransform>();
    barRect->sizeDelta = {400.0f, 24.0f};
    auto* rect = world.CreateObject("Fill", &bar->transform())->AddComponent<RectTransform>();
    rect->stretch = true;
    // A negative delta shrinks: 400 - 6 = 394 wide, 24 - 6 = 18 high.
    rect->sizeDelta = {-6.0f, -6.0f};
    EXPECT_EQ(rect->rectSize(), glm::vec2(394.0f, 18.0f));

    // No frame runs before the next check, so a size cached until the next frame would fail it.
    barRect->sizeDelta = {156.0f, 23.88f};
    EXPECT_EQ(rect->rectSize(), glm::vec2(150.0f, 17.88f));
    world.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(rect->ScreenSize().x, 150.0f * Screen::GameFrame().scale);

    // The parent's size drops out and the delta comes back as is, even negative.
    rect->stretch = false;
    EXPECT_EQ(rect->rectSize(), glm::vec2(-6.0f, -6.0f)) << "not stretched: its own size";
}

}  // namespace
