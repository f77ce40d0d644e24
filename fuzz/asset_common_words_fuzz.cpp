// common_words.txt, read as the asset loader does; a list it accepts must make generated levels
// and dailies that the start's level rules accept, whatever its words.
#include "FuzzSupport.h"
#include "solver/LevelGenerator.h"
#include "solver/LevelRules.h"

using namespace Zephyrtiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words;
    std::string error;
    if (!GameAssetLoader::ReadCommonWords("common_words.txt", FuzzSupport::Text(data, size), words,
                                          error)) {
        FuzzSupport::ExpectError(error, "common_words.txt");
        return 0;
    }
    const SceneConfig& config = FuzzSupport::ShippedConfig();
    GameAssets assets = FuzzSupport::ShippedAssets();
    assets.commonWords = words;
    const LevelGenerator generator = LevelGenerator::For(assets, config);
    assets.levels.clear();
    for (int level : {41, 42, 300, 1000})
        assets.levels.push_back(std::make_shared<LevelData>(generator.Generate(level)));
    assets.levels.push_back(std::make_shared<LevelData>(generator.Daily({2027, 1, 1})));
    // A list without a word that fits the slots leaves a level without words, which the rules
    // turn down with its file named; any other refusal is a generator fault.
    if (!LevelRules::Check(assets, config, "assets", error) &&
        error.find("field LevelWords: is empty") == std::string::npos)
        FuzzSupport::Fail("a generated level breaks a rule of the start: " + error);
    return 0;
}
