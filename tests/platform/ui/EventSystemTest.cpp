#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Engine;

namespace {

// Two canvases with overlapping buttons: the event system gives the click to the topmost one.
class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 540;
        Screen::height = 960;
        Input::Reset();
        back = NewCanvas("Back", 0);
        front = NewCanvas("Front", 5);
    }
    void TearDown() override { Input::Reset(); }

    Transform* NewCanvas(const std::string& name, int order) {
        SceneObject* object = world.CreateObject(name);
        object->AddComponent<Canvas>()->sortingOrder = order;
        return &object->transform();
    }
    Button* NewButton(const std::string& name, Transform* parent, glm::vec2 at, glm::vec2 size) {
        SceneObject* object = world.CreateObject(name, parent);
        object->transform().SetLocalPosition(glm::vec3(at, 0.0f));
        object->AddComponent<RectTransform>()->sizeDelta = size;
        auto* button = object->AddComponent<Button>();
        button->onClick = [this, name] { clicks.push_back(name); };
        return button;
    }
    // A press at one canvas point and a release at another, over two frames.
    void Tap(glm::vec2 press, glm::vec2 release) {
        Input::QueuePress(Screen::CanvasToScreen(press));
        world.Frame(1.0f / 60);
        Input::QueueRelease(Screen::CanvasToScreen(release));
        world.Frame(1.0f / 60);
    }

    World world;
    Transform* back = nullptr;
    Transform* front = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, TheTopmostButtonUnderPressAndReleaseGetsTheClick) {
    Button* under = NewButton("Under", front, {0, 0}, {400, 200});
    NewButton("Over", front, {100, 0}, {200, 200});  // later in the hierarchy: on top
    NewButton("OtherCanvas", back, {0, 0}, {800, 800});
    world.Frame(1.0f / 60);

    struct Case {
        const char* what;
        glm::vec2 press;
        glm::vec2 release;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"on the later sibling", {150, 0}, {150, 0}, {"Over"}},
        {"on the earlier sibling only", {-150, 0}, {-150, 0}, {"Under"}},
        {"on the lower canvas only", {0, 300}, {0, 300}, {"OtherCanvas"}},
        {"released on another button", {-150, 0}, {150, 0}, {}},
        {"released off every button", {-150, 0}, {0, -900}, {}},
        {"on nothing", {500, 900}, {500, 900}, {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        Tap(c.press, c.release);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    // A button that cannot be pressed lets the one below it have the click.
    clicks.clear();
    world.Find("Over")->SetActive(false);
    Tap({150, 0}, {150, 0});
    under->interactable = false;
    Tap({150, 0}, {150, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under", "OtherCanvas"}));
}

TEST_F(EventSystemTest, AnImageThatCatchesPressesShieldsTheButtonsUnderIt) {
    NewButton("Under", back, {0, 0}, {400, 200});
    SceneObject* overlay = world.CreateObject("Overlay", front);
    overlay->AddComponent<RectTransform>()->sizeDelta = {300, 300};
    auto* image = overlay->AddComponent<Image>();
    NewButton("OnOverlay", &overlay->transform(), {0, 50}, {100, 100});
    world.Frame(1.0f / 60);

    Tap({0, 50}, {0, 50});      // the overlay's own button is above it
    Tap({-100, 0}, {-100, 0});  // a decorative image lets the press through
    image->raycastTarget = true;
    Tap({-100, 0}, {-100, 0});  // now the overlay catches it
    Tap({190, 0}, {190, 0});    // beside the overlay the button below still works
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnOverlay", "Under", "Under"}));
}

}  // namespace
