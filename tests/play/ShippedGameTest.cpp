#include <set>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "core/LevelManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "scenes/GameStateReport.h"
#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {
namespace {

// The game as it ships: the real assets, not the test fixture.
class ShippedGameTest : public GameFixture {
protected:
    void SetUp() override {
        assetDir = ZEPHYRTILES_ASSET_DIR;
        GameFixture::SetUp();
    }
};

TEST_F(ShippedGameTest, EveryShippedLevelLoadsAndDealsItsWordsOnTheBoard) {
    // Each restart builds a new level manager: keep the count, not its list.
    const std::size_t count = LevelManager::instance->levels.size();
    ASSERT_GE(count, 30u);
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        PlayLevel(static_cast<int>(i));
        nlohmann::json state = GameStateReport::Build();
        EXPECT_EQ(state["gameState"], "Start");
        EXPECT_EQ(state["levelRecord"]["LevelIndex"], static_cast<int>(i + 1));
        // The board holds the target words' letters, no more: a level may ask for more letters
        // than that, which the deals bring.
        std::multiset<std::string> dealt;
        for (const auto& cell : state["board"]) {
            for (const auto& letter : cell["letters"]) dealt.insert(letter.get<std::string>());
        }
        std::multiset<std::string> wanted;
        for (const auto& word : state["levelRecord"]["LevelWords"]) {
            for (char c : word["Word"].get<std::string>()) wanted.insert(std::string(1, c));
        }
        EXPECT_EQ(dealt, wanted);
    }
}

TEST_F(ShippedGameTest, AHeadlessScreenshotOfAFreshGameShowsTheScene) {
    Step(1.5f);
    std::filesystem::path file = dataDir() / "first.png";
    Engine::OffscreenRenderer renderer(assetDir / "fonts/DejaVuSans-Bold.ttf");
    ASSERT_EQ(renderer.SaveScreenshot(file, 540, 960), "");
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    for (int y = 0; y < rgba->h; y += 7) {
        for (int x = 0; x < rgba->w; x += 7) colours.insert(pixels[y * (rgba->pitch / 4) + x]);
    }
    SDL_FreeSurface(rgba);
    EXPECT_GT(colours.size(), 20u) << "board, cards, controls and HUD in many colours";
}

}  // namespace
}  // namespace Zephyrtiles::Testing
