#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "data/LevelRecordLimits.h"
#include "data/SaveFileCodec.h"
#include "platform/storage/JsonFile.h"
#include "scenes/GameAssetLoader.h"
#include "scenes/GameSession.h"

// What every fuzz target shares: the input as text, the shipped assets that saved files are
// checked against, and a failure that the fuzzer reports as a crash with the input that found it.
namespace FuzzSupport {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Loaded once: the targets only read them, so no input sees another's changes.
inline const Zephyrtiles::GameAssets& ShippedAssets() {
    static const Zephyrtiles::GameAssets assets = [] {
        Zephyrtiles::GameAssets loaded;
        std::string error;
        if (!Zephyrtiles::GameAssetLoader::Load(ZEPHYRTILES_ASSET_DIR, loaded, error)) {
            std::fprintf(stderr, "fuzz: the shipped assets do not load: %s\n", error.c_str());
            std::abort();
        }
        return loaded;
    }();
    return assets;
}

// The bounds the game checks saved level records against, from the shipped scene values.
inline Zephyrtiles::LevelRecordLimits ShippedLimits() {
    const nlohmann::json& scene = ShippedAssets().sceneValues;
    const auto rule = [&scene](const char* component, const char* allowance, const char* more,
                               const char* start, const char* increase) {
        const nlohmann::json& values = scene.at(component);
        return Zephyrtiles::ToolRule{values.at(allowance).get<int>(), values.at(more).get<int>(),
                                     values.at(start).get<int>(), values.at(increase).get<int>()};
    };
    Zephyrtiles::LevelRecordLimits limits;
    limits.deal = rule("DealButtonController", "TotalLetterCount", "ExtraLetterCount",
                       "ExtraLetterStartCost", "ExtraLetterCostIncreaseFactor");
    limits.hammer = rule("HammerController", "TotalHammerCount", "ExtraHammerCount",
                         "ExtraHammerStartCost", "ExtraHammerCostIncreaseFactor");
    limits.longestWord =
        static_cast<int>(ShippedAssets().authoredWordAreaGrid.WordAreaCards.size());
    return limits;
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

// The shipped scene values, read once, as a start reads them.
inline const Zephyrtiles::SceneConfig& ShippedConfig() {
    static const Zephyrtiles::SceneConfig config = [] {
        Zephyrtiles::SceneConfig read;
        std::string problem;
        if (!Zephyrtiles::GameSession::ReadConfig(ShippedAssets(), "scene.json", read, problem))
            Fail("the shipped scene values do not read: " + problem);
        return read;
    }();
    return config;
}

// A reader that turns an input down must say why, naming where.
inline void ExpectError(const std::string& error, const std::string& mustName) {
    if (error.empty())
        Fail("an input was turned down without a message");
    if (!mustName.empty() && error.find(mustName) == std::string::npos)
        Fail("the message does not name " + mustName + ": " + error);
}

// A grid the game accepted, from a save or an asset, must save and read back unchanged against
// layout; otherwise the next start would lose it.
template <typename Grid, typename Decode, typename Encode>
void ExpectReadsBack(const Grid& grid, const Grid& layout, Decode decode, Encode encode,
                     const std::string& what) {
    const std::string saved = encode(grid);
    const Engine::JsonFile::ReadResult again = Engine::JsonFile::Parse(saved);
    Grid reloaded;
    std::string error;
    if (again.status != Engine::JsonFile::Status::Ok ||
        !decode(again.value, layout, reloaded, error))
        Fail(what + " does not read back: " + error + again.error);
    if (encode(reloaded) != saved)
        Fail(what + " read back changed");
}

// A saved grid's file, read as DataManager reads it back against the shipped layout.
template <typename Grid, typename Decode, typename Encode>
int FuzzSavedGrid(const std::uint8_t* data, std::size_t size, const Grid& layout, Decode decode,
                  Encode encode, const std::string& what) {
    const Engine::JsonFile::ReadResult read = Engine::JsonFile::Parse(Text(data, size));
    if (read.status != Engine::JsonFile::Status::Ok) {
        ExpectError(read.error, "");
        return 0;
    }
    Grid grid;
    std::string error;
    // The format version and the level the grid was saved for are read first, as DataManager
    // reads them.
    std::uint64_t version = 1;
    if (!Zephyrtiles::DecodeFormatVersion(read.value, "Grid", version, error)) {
        ExpectError(error, "field Version");
        return 0;
    }
    std::optional<int> level;
    if (!Zephyrtiles::DecodeSavedForLevel(read.value, "Grid", level, error)) {
        ExpectError(error, "field Level");
        return 0;
    }
    if (!decode(read.value, layout, grid, error)) {
        ExpectError(error, "");
        return 0;
    }
    ExpectReadsBack(grid, layout, decode, encode, what);
    return 0;
}

}  // namespace FuzzSupport
