#include <string>

#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/TinyScene.h"

using namespace Engine;
using Engine::Testing::TinyScene;

namespace {

class TextCacheTest : public ::testing::Test {
protected:
    // One drawn frame; returns how many texts it rasterised.
    int Draw(int width = 540, int height = 960) {
        int before = texts().rasterisations();
        std::string error;
        EXPECT_NE(offscreen.Render(width, height, error), nullptr) << error;
        return texts().rasterisations() - before;
    }
    TextCache& texts() { return offscreen.scene().texts(); }

    World world;
    TinyScene scene{world};
    OffscreenRenderer offscreen{Engine::Testing::kFontPath};
};

TEST_F(TextCacheTest, RasterisesOnlyWhenStringSizeOrColourChanges) {
    ASSERT_TRUE(texts().fontAvailable());
    EXPECT_EQ(Draw(), 2) << "the card's letter and the canvas title";
    EXPECT_EQ(Draw(), 0) << "nothing changed";

    scene.text->text = "Hello again";
    EXPECT_EQ(Draw(), 1);
    scene.cardText->color = {0.8f, 0.1f, 0.1f, 1.0f};
    EXPECT_EQ(Draw(), 1);
    scene.text->fontSize = 80.0f;
    EXPECT_EQ(Draw(), 1);

    // Fading and scale animations are applied when drawing, not rasterised.
    scene.text->color.w = 0.5f;
    scene.text->transform()->SetLocalScale(glm::vec3(0.7f));
    scene.card->transform().SetLocalScale(glm::vec3(1.2f));
    EXPECT_EQ(Draw(), 0);

    // Another output size changes the pixel sizes.
    EXPECT_EQ(Draw(1080, 1920), 2);
}

TEST_F(TextCacheTest, DropsTextsNotDrawnForAFewFrames) {
    Draw();
    scene.text->text = "Level 2";
    Draw();
    EXPECT_EQ(texts().entryCount(), 3u) << "the old title is kept for a few frames";
    for (std::uint64_t i = 0; i < TextCache::kKeepFrames; ++i) Draw();
    EXPECT_EQ(texts().entryCount(), 2u);
    scene.text->text = "Hello";
    EXPECT_EQ(Draw(), 1) << "a dropped text is rasterised again when it comes back";
}

}  // namespace
