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

// The level-one tutorial points its hand at fixed canvas positions: the cards of the first,
// second and third letter, dealt on the first three open cells, must lie under it.
TEST_F(ShippedGameTest, TheTutorialLettersLieUnderTheHandsFixedPositions) {
    Step(1.0f);  // the deal's jumps have landed
    const glm::vec2 hand[3] = {{0, 416}, {0, 262}, {400, 339}};
    std::vector<GridElementHandler*> open;
    for (GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
        if (cell->IsActive && !cell->IsLock)
            open.push_back(cell);
    }
    ASSERT_GE(open.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(open[i]->WordCards.empty());
        glm::vec3 screen = Engine::Camera::main()->WorldToScreenPoint(
            open[i]->WordCards.front()->transform()->position());
        glm::vec2 canvas = Engine::Screen::ScreenToCanvas(glm::vec2(screen));
        EXPECT_LE(glm::distance(canvas, hand[i]), 45.0f)
            << "letter " << i + 1 << " at " << canvas.x << ", " << canvas.y;
    }
}

// A player who taps exactly where the hand points gets through every step: each fixed hand
// position lies on the very card, slot or button that its step lets through. The check at the
// end wins the level, and the win panel leads on to level 2 with the tutorial behind them.
TEST_F(ShippedGameTest, TappingWhereTheHandPointsPlaysTheTutorialAndWinsLevelOne) {
    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        nlohmann::json tutorial;
        for (int frame = 0; frame < 240; ++frame) {
            tutorial = GameStateReport::Build()["tutorial"];
            if (tutorial["handShown"] == true && tutorial["step"] == step)
                break;
            Frames(1);
        }
        ASSERT_EQ(tutorial["step"], step);
        ASSERT_EQ(tutorial["handShown"], true);
        TapCanvas(tutorial["hand"]["x"].get<float>(), tutorial["hand"]["y"].get<float>());
        Step(0.4f);  // the card's move lands
        const nlohmann::json after = GameStateReport::Build()["tutorial"];
        if (step < 9) {
            EXPECT_EQ(after["step"], step + 1)
                << "the tap at " << tutorial["hand"].dump() << " was not let through";
        } else {
            EXPECT_EQ(after["done"], true) << "the check under the hand was not pressed";
            EXPECT_EQ(after["recorded"], true);
            EXPECT_EQ(after["handShown"], false);
        }
    }
    // The swapped word uses every letter of the level: the check wins it.
    const nlohmann::json state = GameStateReport::Build();
    EXPECT_EQ(state["levelRecord"]["CompletedCount"], state["levelRecord"]["TotalLetterCount"]);
    EXPECT_EQ(state["gameState"], "Finish");

    Step(3.0f);
    const nlohmann::json won = GameStateReport::Build();
    EXPECT_EQ(won["panels"]["win"], true);
    EXPECT_EQ(won["texts"]["levelCompleted"], "Level  1\nCompleted!");
    EXPECT_EQ(won["texts"]["winCurrencyText"], "15");  // three letters at 5 each
    EXPECT_EQ(won["stars"][0], true);
    ASSERT_TRUE(Press("NextButton"));
    Frames(2);
    const nlohmann::json next = GameStateReport::Build();
    EXPECT_EQ(next["gameState"], "Start");
    EXPECT_EQ(next["levelRecord"]["LevelIndex"], 2);
    EXPECT_EQ(next["texts"]["levelInfo"], "Level 2");
    EXPECT_EQ(next["tutorial"]["recorded"], true);
    EXPECT_EQ(next["panels"]["win"], false);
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
