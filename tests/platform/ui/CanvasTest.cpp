#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

using namespace Engine;

namespace {

struct ScreenSize {
    ScreenSize() { Set(540, 960); }
    ~ScreenSize() { Set(540, 960); }
    static void Set(int w, int h) {
        Screen::width = w;
        Screen::height = h;
    }
};

// Each frame fits every root canvas to the screen, inactive ones and ones made during the last
// frame included; a canvas nested under another object keeps what its parent gives it.
TEST(CanvasTest, EveryRootCanvasIsFittedEachFrame) {
    ScreenSize screen;
    World world;
    struct Maker : Component {
        Canvas* made = nullptr;
        void Update() override {
            if (made == nullptr)
                made = World::Current()->CreateObject("late")->AddComponent<Canvas>();
        }
    };
    auto* maker = world.CreateObject("maker")->AddComponent<Maker>();
    SceneObject* hidden = world.CreateObject("hidden");
    hidden->AddComponent<Canvas>();
    hidden->SetActive(false);
    SceneObject* holder = world.CreateObject("holder");
    Canvas* nested = world.CreateObject("nested", &holder->transform())->AddComponent<Canvas>();
    world.Frame(0.1f);
    ASSERT_NE(maker->made, nullptr);

    ScreenSize::Set(1080, 1920);
    world.Frame(0.1f);
    for (Transform* t : {maker->made->transform(), &hidden->transform()}) {
        EXPECT_FLOAT_EQ(t->localScale().x, 1.0f) << t->name();
        EXPECT_FLOAT_EQ(t->localPosition().x, 540.0f) << t->name();
        EXPECT_FLOAT_EQ(t->localPosition().y, 960.0f) << t->name();
    }
    nested->transform()->SetLocalScale(glm::vec3(3.0f));
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(nested->transform()->localScale().x, 3.0f);
}

}  // namespace
