/*
 * Checks where the row of slots ends up: how far the container is scaled for a row's length, where
 * the stock strip lies against the slots, and where the shipped slots appear on the canvas. The
 * first suite builds a bare world and calls the manager on a hand-made area, so row length is the
 * one thing that varies. The other two run the whole game scene through WordAreaFixture, one with
 * an edited scene file and one with the shipped assets.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "scenes/SceneConfig.h"
#include "scenes/WordAreaPrefabs.h"
#include "words/WordAreaFixture.h"

namespace Zephyrtiles::Testing {
namespace {

// A world without a game scene: a word-area manager builds a row of empty slots.
class WordAreaScaleTest : public ::testing::Test {
protected:
    // Shared by every row length in the test: each adds its own container and manager beside the
    // earlier ones, and the checks go through those pointers rather than by name.
    Engine::World world;

    // Index and Column run together from 0, so Area(3) gives one row with cards 0, 1 and 2. Fields
    // not set here, the lock level among them, keep their defaults.
    static WordAreaData Area(int slots) {
        WordAreaData area;
        area.CellSize = 1.0f;
        area.wordAreaGrid.Row = 1;
        area.wordAreaGrid.Column = slots;
        for (int i = 0; i < slots; ++i) {
            WordAreaCard card;
            card.Index = i;
            card.IsActive = true;
            card.Column = i;
            area.wordAreaGrid.WordAreaCards.push_back(card);
        }
        return area;
    }
};

TEST_F(WordAreaScaleTest, TheContainerShrinksWithLongerRows) {
    // Differs on each axis from the scales listed for shorter rows, so rows of 10 and 11 show that
    // the container kept its own scale.
    const glm::vec3 sceneScale(0.5f, 2.0f, 0.5f);
    struct Case {
        int slots;
        glm::vec3 scale;
    };
    const Case cases[] = {
        {3, {1.0f, 1.0f, 1.0f}}, {5, {1.0f, 1.0f, 1.0f}}, {6, {0.9f, 1.0f, 0.9f}},
        {7, {0.8f, 1.0f, 0.8f}}, {8, {0.6f, 1.0f, 0.6f}}, {9, {0.6f, 1.0f, 0.6f}},
        {10, sceneScale},        {11, sceneScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots");
        Engine::Transform* container = &world.CreateObject("WordAreaContainer")->transform();
        container->SetLocalScale(sceneScale);
        auto* manager = world.CreateObject("WordAreaManager")->AddComponent<WordAreaManager>();
        // No scene wires the manager here, so the container and the template are set by hand
        // before the build that uses them.
        manager->WordAreaContainer = container;
        manager->SlotTemplate = WordAreaPrefabs::Slot(SceneConfig::WordArea{}, 1.0f);
        WordAreaData area = Area(c.slots);
        LevelData level;
        level.LevelDatas.LevelIndex = 1;

        manager->GenerateWordArea(area, level);
        EXPECT_TRUE(Near(container->localScale(), c.scale));
        ASSERT_EQ(manager->WordHandlers.size(), static_cast<std::size_t>(c.slots));
        EXPECT_EQ(container->childCount(), c.slots);
        EXPECT_EQ(manager->WordHandlers.back()->Index, c.slots - 1);
    }
}

class WordAreaPlacementTest : public WordAreaFixture {};

TEST_F(WordAreaPlacementTest, TheStockStripLiesUnderTheSlotsWhereverTheSceneValuesPutThem) {
    EditAsset("scene.json", [](nlohmann::json& scene) {
        scene["WordAreaManager"]["containerPosition"] = {0.575, 0.5, -2.0};
    });
    // The scene file is edited first, since the restart is what brings the new position into play.
    Restart();
    const Engine::SceneObject* strip = world().Find("StockArea");
    ASSERT_NE(strip, nullptr);
    // Both lie in the screen layer, whose units the scene values give.
    const Engine::Transform* layer = strip->transform().parent();
    ASSERT_NE(layer, nullptr);
    const glm::vec3 at = strip->transform().localPosition();
    // The strip's position is local to the layer while the slot's is a world position, so the slot
    // is converted before the two are compared.
    const glm::vec3 slot = layer->InverseTransformPoint(Slot(0).transform()->position());
    // Shows that the edited -2.0 reached the slots; without it, the next check could pass with
    // both still at their old place.
    EXPECT_NEAR(slot.z, -2.0f, 1e-4f);
    EXPECT_NEAR(at.z, slot.z, 1e-4f) << "on the slots' row";
    EXPECT_LT(at.y, slot.y) << "drawn under the slots";
}

// The game as it ships: seven slots that meet the level-one tutorial's hand.
class ShippedWordAreaTest : public WordAreaFixture {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which starts the game on these assets.
        assetDir = ZEPHYRTILES_ASSET_DIR;
        WordAreaFixture::SetUp();
    }
};

TEST_F(ShippedWordAreaTest, TheSlotsLieWhereTheTutorialHandPoints) {
    ASSERT_EQ(Words().WordHandlers.size(), 7u);
    EXPECT_TRUE(Near(Words().WordAreaContainer->localScale(), glm::vec3(0.8f, 1.0f, 0.8f)));
    const Engine::Camera* camera = Engine::Camera::main();
    // Each slot goes from world to screen to canvas units, where slot 2 is due at -310 + 2 * 105 =
    // -100 and slot 6 at 320, within one unit.
    for (int i = 0; i < 7; ++i) {
        glm::vec3 screen = camera->WorldToScreenPoint(Slot(i).transform()->position());
        glm::vec2 canvas = Engine::Screen::ScreenToCanvas(glm::vec2(screen));
        // The hand's points for slots 0, 1 and 2 continue in steps of 105 to the right.
        EXPECT_NEAR(canvas.x, -310.0f + 105.0f * static_cast<float>(i), 1.0f) << "slot " << i;
        EXPECT_NEAR(canvas.y, -370.0f, 1.0f) << "slot " << i;
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
