#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/GridData.h"
#include "data/LevelData.h"
#include "data/WordAreaData.h"

namespace Zephyrtiles {

// The authored data the game scene is built from.
struct GameAssets {
    std::vector<std::shared_ptr<LevelData>> levels;  // playing order
    std::shared_ptr<GridData> gridData;
    std::shared_ptr<WordAreaData> wordAreaData;
    nlohmann::json sceneValues;  // scene.json: the values set on the scene's components

    // The board and the word area as authored, untouched by play: saved grids are checked
    // against them, and they stand in for a saved set that cannot be used whole.
    DealingGrid authoredDealingGrid;
    WordAreaGrid authoredWordAreaGrid;

    std::filesystem::path fontPath;        // fonts/DejaVuSans-Bold.ttf
    std::filesystem::path dictionaryPath;  // dictionary.txt
    // Read once here, so that reloading the game scene does not read the file again.
    std::string dictionaryText;
};

// Loads levels.json, board.json, wordarea.json and scene.json from an asset folder and checks
// them, and checks that the font and the dictionary text are there and readable. A broken asset
// yields false and one message naming the file, the record and the field.
class GameAssetLoader {
public:
    static bool Load(const std::filesystem::path& assetDir, GameAssets& assets, std::string& error);
};

}  // namespace Zephyrtiles
