#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelSource.h"
#include "core/SceneIndex.h"
#include "scenes/GameAssetLoader.h"
#include "scenes/SceneConfig.h"

namespace Engine {
class World;
}

namespace Zephyrtiles {

// One run of the game: the data folder and preference store opened, the assets loaded and
// checked, the world created with both scenes registered and the boot scene loaded.
class GameSession {
public:
    struct Options {
        std::filesystem::path assetDir;
        std::filesystem::path dataDir;
        std::optional<std::uint32_t> seed;
        int firstScene = SceneIndex::kBoot;  // tests may start straight in the game scene
        // Draws each character the game draws (the alphabet's letters, printable ASCII) with
        // the font as the texts will, false with a message when one comes out blank; run
        // before anything is opened or built. The program hands in the backend's; without
        // one the font is only checked for its tag.
        std::function<bool(const std::filesystem::path& font,
                           const std::vector<std::string>& letters, std::string& error)>
            checkFont;
        // The levels made past the authored ones; what is left empty the game's generator makes.
        LevelSource levelSource;
    };

    GameSession();
    ~GameSession();

    // False with one message naming the file, the record and the field when an asset is broken
    // or its levels break a rule of LevelRules.
    bool Open(const Options& options, std::string& error);

    Engine::World& world() { return *_world; }
    const GameAssets& assets() const { return _assets; }
    const SceneConfig& config() const { return _config; }
    LevelSource& levelSource() { return _levelSource; }

    // Reads the scene values of the loaded assets and checks them; false with the first problem
    // ("<file>: <component>, field <field>: <what>"). file names scene.json in messages.
    static bool ReadConfig(const GameAssets& assets, const std::string& file, SceneConfig& config,
                           std::string& error);
    // Checks of the scene values against the loaded assets (level indices within the list, ...).
    static bool CheckConfig(const GameAssets& assets, const SceneConfig& config,
                            const std::string& file, std::string& error);

private:
    // The characters the game draws, which the font check renders.
    std::vector<std::string> DrawnCharacters() const;

    GameAssets _assets;
    SceneConfig _config;
    LevelSource _levelSource;
    std::unique_ptr<Engine::World> _world;
};

}  // namespace Zephyrtiles
