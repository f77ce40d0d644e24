// levels.json, read and checked as the asset loader does and then against the start's level
// rules; levels it accepts must save and read back, or the game would write a save it cannot
// read.
#include "FuzzSupport.h"
#include "data/SaveFileCodec.h"
#include "platform/storage/JsonFile.h"
#include "solver/LevelRules.h"

using namespace Zephyrtiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::shared_ptr<LevelData>> levels;
    std::string error;
    if (!GameAssetLoader::ReadLevels("levels.json", FuzzSupport::Text(data, size), levels, error)) {
        FuzzSupport::ExpectError(error, "levels.json");
        return 0;
    }
    // The start's level rules, with the shipped board, word area, dictionary and scene values.
    const SceneConfig& config = FuzzSupport::ShippedConfig();
    GameAssets assets = FuzzSupport::ShippedAssets();
    assets.levels = levels;
    if (!LevelRules::Check(assets, config, "assets", error))
        FuzzSupport::ExpectError(error, "assets/");
    const Engine::JsonFile::ReadResult saved = Engine::JsonFile::Parse(EncodeLevels(levels));
    // Checked against themselves: an authored level starts unplayed, whatever the tools' rules.
    std::vector<LevelDatas> authored;
    for (const auto& level : levels) authored.push_back(level->LevelDatas);
    std::vector<LevelDatas> records;
    if (saved.status != Engine::JsonFile::Status::Ok ||
        !DecodeLevels(saved.value, authored, LevelRecordLimits{}, records, error))
        FuzzSupport::Fail("authored levels do not read back as a save: " + error + saved.error);
    return 0;
}
