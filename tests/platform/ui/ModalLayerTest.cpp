#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ModalLayer.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/RectTransform.h"

using namespace Engine;

namespace {

// Panels on two canvases: "Front" sorts above "Back" though it is made first, and within a
// canvas a later sibling is drawn over an earlier one.
class ModalLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 540;
        Screen::height = 960;
        Input::Reset();
        front = NewCanvas("Front", 5);
        back = NewCanvas("Back", 0);
        low = NewPanel("Low", back);
        middle = NewPanel("Middle", back);
        high = NewPanel("High", back);
        overlay = NewPanel("Overlay", front);
    }
    void TearDown() override { Input::Reset(); }

    Transform* NewCanvas(const std::string& name, int order) {
        SceneObject* object = world.CreateObject(name);
        object->AddComponent<Canvas>()->sortingOrder = order;
        return &object->transform();
    }
    // A hidden panel, as a HUD builds it.
    ModalPanel* NewPanel(const std::string& name, Transform* parent) {
        SceneObject* object = world.CreateObject(name, parent);
        object->AddComponent<RectTransform>()->sizeDelta = {400, 400};
        auto* panel = object->AddComponent<ModalPanel>();
        object->SetActive(false);
        return panel;
    }
    static void Show(ModalPanel* panel, bool shown = true) {
        panel->gameObject()->SetActive(shown);
    }
    static std::vector<std::string> NamesOf(const std::vector<ModalPanel*>& panels) {
        std::vector<std::string> names;
        for (const ModalPanel* panel : panels) names.push_back(panel->gameObject()->name);
        return names;
    }
    static std::string TopName() {
        const ModalPanel* top = ModalLayer::Top();
        return top != nullptr ? top->gameObject()->name : "none";
    }

    World world;
    Transform* front = nullptr;
    Transform* back = nullptr;
    ModalPanel* low = nullptr;
    ModalPanel* middle = nullptr;
    ModalPanel* high = nullptr;
    ModalPanel* overlay = nullptr;
};

using Names = std::vector<std::string>;

// The order is the drawing order, whatever order the panels were opened in: a panel opened
// later but drawn under another is not on top.
TEST_F(ModalLayerTest, ShownPanelsAreListedAsTheyAreDrawn) {
    EXPECT_TRUE(ModalLayer::Shown().empty());
    EXPECT_EQ(TopName(), "none");

    Show(high);
    Show(low);
    EXPECT_EQ(NamesOf(ModalLayer::Shown()), (Names{"Low", "High"}));
    EXPECT_EQ(TopName(), "High") << "opened last, drawn under";

    Show(overlay);
    Show(middle);
    EXPECT_EQ(NamesOf(ModalLayer::Shown()), (Names{"Low", "Middle", "High", "Overlay"}));
    EXPECT_EQ(TopName(), "Overlay") << "its canvas sorts above";

    // Closing the top one leaves the next one down on top.
    Show(overlay, false);
    EXPECT_EQ(TopName(), "High");
}

// A panel counts while it is shown, in the hierarchy as well as itself, and while its
// registration is on.
TEST_F(ModalLayerTest, OnlyShownRegisteredPanelsCount) {
    Show(low);
    Show(middle);
    Show(high);
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
        Names shown;
    };
    const Case cases[] = {
        {"a panel in the middle closed",
         [this] { Show(middle, false); },
         [this] { Show(middle); },
         {"Low", "High"}},
        {"the top one's registration off",
         [this] { high->SetEnabled(false); },
         [this] { high->SetEnabled(true); },
         {"Low", "Middle"}},
        {"their canvas hidden",
         [this] { back->gameObject()->SetActive(false); },
         [this] { back->gameObject()->SetActive(true); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(NamesOf(ModalLayer::Shown()), c.shown);
        c.undo();
        EXPECT_EQ(NamesOf(ModalLayer::Shown()), (Names{"Low", "Middle", "High"}));
    }
}

TEST_F(ModalLayerTest, APanelDestroyedWhileShownLeavesTheLayer) {
    Show(low);
    Show(middle);
    Show(high);
    world.Destroy(middle->gameObject());
    world.Frame(1.0f / 60);
    EXPECT_EQ(NamesOf(ModalLayer::Shown()), (Names{"Low", "High"}));

    world.Destroy(high->gameObject());
    world.Frame(1.0f / 60);
    EXPECT_EQ(TopName(), "Low");
    low->takesPointer = false;
    EXPECT_FALSE(ModalLayer::TakesPointer()) << "no destroyed panel holds the pointer";
}

// One shown panel that takes the pointer is enough, drawn under another or not; the pointer
// is then the canvas's everywhere, and otherwise only over a button.
TEST_F(ModalLayerTest, APanelThatTakesThePointerKeepsItFromTheWorld) {
    SceneObject* buttonObject = world.CreateObject("Button", back);
    buttonObject->transform().SetLocalPosition(glm::vec3(300.0f, 700.0f, 0.0f));
    buttonObject->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    buttonObject->AddComponent<Button>();
    world.Frame(1.0f / 60);
    const glm::vec2 onButton = Screen::CanvasToScreen({300, 700});
    const glm::vec2 offButton = Screen::CanvasToScreen({-400, -800});

    high->takesPointer = false;
    struct Case {
        const char* what;
        std::vector<ModalPanel*> shown;
        bool takes;
    };
    const Case cases[] = {
        {"no panel", {}, false},
        {"a panel that lets the pointer through", {high}, false},
        {"one that takes it, under one that does not", {low, high}, true},
        {"one that takes it alone", {low}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (ModalPanel* panel : {low, middle, high, overlay}) Show(panel, false);
        for (ModalPanel* panel : c.shown) Show(panel);
        EXPECT_EQ(ModalLayer::TakesPointer(), c.takes);
        EXPECT_EQ(EventSystem::IsPointerOverUI(offButton), c.takes);
        EXPECT_TRUE(EventSystem::IsPointerOverUI(onButton));
    }
}

// The digit keys belong to the panel on top when it has options, and to no panel under it.
TEST_F(ModalLayerTest, TheTopPanelWithOptionsTakesTheKeys) {
    SceneObject* option = world.CreateObject("Option", middle->transform());
    middle->optionButton = [option](std::size_t index) { return index == 0 ? option : nullptr; };
    Show(middle);
    ASSERT_EQ(ModalLayer::TakingKeys(), middle);
    EXPECT_EQ(ModalLayer::TakingKeys()->optionButton(0), option);
    EXPECT_EQ(ModalLayer::TakingKeys()->optionButton(1), nullptr);

    Show(high);
    EXPECT_EQ(ModalLayer::TakingKeys(), nullptr) << "covered by a panel without options";
    Show(high, false);
    Show(low);
    EXPECT_EQ(ModalLayer::TakingKeys(), middle) << "a panel under it changes nothing";
}

}  // namespace
