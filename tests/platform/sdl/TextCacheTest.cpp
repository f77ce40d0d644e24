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

// The font breaks a word that is wider than the wrap width inside it; the text is drawn smaller
// instead, until its widest word fits a line. A text whose words fit keeps its size.
TEST(TextCacheFitTest, AWrappedTextShrinksUntilItsWidestWordFitsALine) {
    TextCache texts(Engine::Testing::kFontPath);
    ASSERT_TRUE(texts.fontAvailable());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    constexpr int kAsked = 40;
    const int word = texts.Measure("Level", kAsked).x;
    const glm::vec2 tall(1000.0f);  // only the wrap width limits the text
    const int narrow = word * 3 / 4;
    const int fitted = texts.FittedPixelSize(renderer, "Level 12", kAsked, narrow, tall);
    EXPECT_LT(fitted, kAsked);
    EXPECT_LE(texts.Measure("Level", fitted).x, narrow);
    EXPECT_GT(texts.Measure("Level", fitted + 2).x, narrow) << "no smaller than it needs";
    EXPECT_EQ(texts.FittedPixelSize(renderer, "Level 12", kAsked, word + 1, tall), kAsked);
    texts.ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
