#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/GridData.h"
#include "data/LevelData.h"
#include "data/WordAreaData.h"
#include "words/WordDefinitions.h"

namespace Zephyrtiles {

// The authored data the game scene is built from.
struct GameAssets {
    std::vector<std::shared_ptr<LevelData>> levels;  // playing order
    std::shared_ptr<GridData> gridData;
    std::shared_ptr<WordAreaData> wordAreaData;
    nlohmann::json sceneValues;  // scene.json: the values set on the scene's components

    // The levels, the board and the word area as authored, untouched by play: saved records
    // are checked against them, and they stand in for a saved set that cannot be used whole.
    std::vector<LevelDatas> authoredLevels;  // playing order
    DealingGrid authoredDealingGrid;
    WordAreaGrid authoredWordAreaGrid;

    std::filesystem::path fontPath;        // fonts/DejaVuSans-Bold.ttf
    std::filesystem::path dictionaryPath;  // dictionary.txt
    // Read once here, so that reloading the game scene does not read the file again.
    std::string dictionaryText;
    // The words' meanings (definitions.txt), read when the first one is asked for.
    std::shared_ptr<WordDefinitions> definitions;
    // common_words.txt: the generated levels' target words, most common first.
    std::filesystem::path commonWordsPath;
    std::vector<std::string> commonWords;
};

// Loads levels.json, board.json, wordarea.json and scene.json from an asset folder and checks
// them, the board's and the word area's sizes against AssetLimits among the rest, and checks
// that the font and the dictionary text are there and readable. A broken asset yields false and
// one message naming the file, the record and the field.
class GameAssetLoader {
public:
    static bool Load(const std::filesystem::path& assetDir, GameAssets& assets, std::string& error);

    // One file's reading and checks on its text, as Load does them; name is the file as the
    // messages name it.
    static bool ReadLevels(const std::string& name, const std::string& text,
                           std::vector<std::shared_ptr<LevelData>>& levels, std::string& error);
    static bool ReadBoard(const std::string& name, const std::string& text, GridData& board,
                          std::string& error);
    static bool ReadWordArea(const std::string& name, const std::string& text,
                             WordAreaData& wordArea, std::string& error);
    static bool ReadSceneValues(const std::string& name, const std::string& text,
                                nlohmann::json& values, std::string& error);
    // One word a line, upper case A to Z, 3 letters to as many as the most slots, each once.
    static bool ReadCommonWords(const std::string& name, const std::string& text,
                                std::vector<std::string>& words, std::string& error);
};

}  // namespace Zephyrtiles
