#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The application's persistent data folder: where save files, preferences and the analytics
// log live.
class DataFolder {
public:
    // --data-dir DIR, else $ZEPHYRTILES_DATA_DIR, else $XDG_DATA_HOME/zephyrtiles,
    // else ~/.local/share/zephyrtiles.
    static std::filesystem::path Resolve(const std::optional<std::string>& commandLineDir);

    static void Set(const std::filesystem::path& folder);
    // The folder set last (created on first use); the persistent data path of the game.
    static const std::filesystem::path& Path();
};

}  // namespace Engine
