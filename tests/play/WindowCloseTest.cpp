#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "core/LevelManager.h"
#include "data/DataManager.h"
#include "platform/sdl/SdlApp.h"
#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {
namespace {

// Closes the window on the frame it is told to, as a player clicking the close button would.
class CloseWindow : public Engine::Component {
public:
    int atFrame = 3;

protected:
    void Update() override {
        if (--atFrame != 0)
            return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
};

class WindowCloseTest : public GameFixture {};

TEST_F(WindowCloseTest, ClosingTheWindowWritesTheSaveFilesAndThePreferences) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display in tests
    DataManager* data = DataManager::Instance;
    const std::filesystem::path files[] = {data->LevelsFilePath(), data->DealingFilePath(),
                                           data->WordAreaFilePath(), dataDir() / "prefs.json"};
    for (const auto& file : files) ASSERT_FALSE(std::filesystem::exists(file)) << file;

    world().CreateObject("CloseWindow")->AddComponent<CloseWindow>();
    Engine::SdlAppOptions options;
    options.fontPath = std::filesystem::path(ZEPHYRTILES_ASSET_DIR) / "fonts/DejaVuSans-Bold.ttf";
    options.acceptInvisibleWindow =
        true;  // the dummy driver: the loop and the saves are what count
    ASSERT_EQ(Engine::SdlApp::Run(world(), options), 0);

    for (const auto& file : files) EXPECT_TRUE(std::filesystem::exists(file)) << file;
    Restart();
    EXPECT_TRUE(LevelManager::instance->currentLevel->LevelDatas.StartBefore)
        << "the saved level is not dealt again";
}

}  // namespace
}  // namespace Zephyrtiles::Testing
