// The level records' save file, read as DataManager reads it back: parsed, decoded, applied to
// the shipped levels, with the record after them read as a generated level playing there reads
// it; what was accepted must then save and read back unchanged.
#include "FuzzSupport.h"
#include "data/SaveFileCodec.h"
#include "platform/storage/JsonFile.h"

using namespace Zephyrtiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::JsonFile::ReadResult read =
        Engine::JsonFile::Parse(FuzzSupport::Text(data, size));
    if (read.status != Engine::JsonFile::Status::Ok) {
        FuzzSupport::ExpectError(read.error, "");
        return 0;
    }
    std::vector<LevelDatas> loaded;
    std::string error;
    std::uint64_t version = 1;
    if (!DecodeFormatVersion(read.value, "Levels", version, error)) {
        FuzzSupport::ExpectError(error, "field Version");
        return 0;
    }
    const std::vector<LevelDatas>& authored = FuzzSupport::ShippedAssets().authoredLevels;
    static const LevelRecordLimits limits = FuzzSupport::ShippedLimits();
    if (!DecodeLevels(read.value, authored, limits, loaded, error)) {
        FuzzSupport::ExpectError(error, "");
        return 0;
    }
    // Fresh copies, so that one input's records never reach the next.
    std::vector<std::shared_ptr<LevelData>> levels;
    for (const auto& level : FuzzSupport::ShippedAssets().levels)
        levels.push_back(std::make_shared<LevelData>(*level));
    ApplyLevels(loaded, levels);
    // The record after the authored ones, as a generated level playing there reads it.
    LevelDatas made = authored.back();
    made.LevelIndex = static_cast<int>(authored.size()) + 1;
    const std::optional<LevelDatas> slot =
        DecodeMadeLevel(read.value, authored.size(), made, limits, error);
    if (!slot && !error.empty())
        FuzzSupport::ExpectError(error, "record " + std::to_string(authored.size()));
    levels.push_back(std::make_shared<LevelData>(LevelData{slot.value_or(made)}));

    const std::string saved = EncodeLevels(levels);
    const Engine::JsonFile::ReadResult again = Engine::JsonFile::Parse(saved);
    std::vector<LevelDatas> reloaded;
    if (again.status != Engine::JsonFile::Status::Ok ||
        !DecodeLevels(again.value, authored, limits, reloaded, error))
        FuzzSupport::Fail("saved records do not read back: " + error + again.error);
    ApplyLevels(reloaded, levels);
    const std::optional<LevelDatas> slotAgain =
        DecodeMadeLevel(again.value, authored.size(), made, limits, error);
    if (slotAgain != slot.value_or(made))
        FuzzSupport::Fail("the saved record after the authored ones does not read back: " + error);
    if (EncodeLevels(levels) != saved)
        FuzzSupport::Fail("saved records read back changed");
    return 0;
}
