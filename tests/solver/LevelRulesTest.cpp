#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenes/GameAssetLoader.h"
#include "scenes/GameSession.h"
#include "solver/LevelRules.h"

namespace Zephyrtiles {
namespace {

const std::filesystem::path kAssetDir = ZEPHYRTILES_ASSET_DIR;

// The tutorial's swapped spelling (TWO from the shipped T, O, W) counts only as a whole line of
// the dictionary: a longer word that holds it, or a line that runs on past it, is not the word.
TEST(LevelRules, TheTutorialSwapIsLookedUpAsAWholeDictionaryLine) {
    GameAssets assets;
    SceneConfig config;
    std::string error;
    ASSERT_TRUE(GameAssetLoader::Load(kAssetDir, assets, error)) << error;
    ASSERT_TRUE(GameSession::ReadConfig(assets, (kAssetDir / "scene.json").string(), config, error))
        << error;
    ASSERT_EQ(config.input.FirstLetter + config.input.ThirdLetter + config.input.SecondLetter,
              "TWO");
    const struct {
        const char* dictionary;
        bool found;
    } cases[] = {
        {"CAT\nTWO\nDOG\n", true},   {"TWO", true},         {"TWO\n", true},
        {"CAT\r\nTWO\r\n", true},    {"CAT\rTWO", true},    {"ATWO\nTWOS\nTWOTWO\n", false},
        {"CAT\nDOG\nTWIN\n", false}, {"TWOS\nTWO\n", true}, {"TW\nO\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dictionary);
        assets.dictionaryText = c.dictionary;
        error.clear();
        EXPECT_EQ(LevelRules::Check(assets, config, kAssetDir, error), c.found) << error;
        EXPECT_EQ(error.find("nor in the dictionary") != std::string::npos, !c.found) << error;
    }
}

}  // namespace
}  // namespace Zephyrtiles
