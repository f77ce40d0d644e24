#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zephyrtiles {

// Where the game's assets are, found from where the program itself is: beside it in a build
// folder (<program folder>/assets), or under the prefix it is installed in
// (<program folder>/../share/zephyrtiles). Nothing of the source checkout is compiled in, so a
// build or an install runs from wherever it is copied to and from any working folder.
class AssetFolder {
public:
    // The folder the running program's file is in; argv0 serves where the system cannot say.
    // Empty when neither tells.
    static std::filesystem::path ProgramFolder(const char* argv0);
    // The places looked at for a program in that folder, in order.
    static std::vector<std::filesystem::path> Candidates(
        const std::filesystem::path& programFolder);
    // The first candidate that holds the assets; false with a message naming the places.
    static bool Find(const std::filesystem::path& programFolder, std::filesystem::path& found,
                     std::string& error);
    // Whether a folder holds the game's assets; false with a message naming it when not.
    static bool Check(const std::filesystem::path& folder, std::string& error);
    // The folder that a program's `--assets DIR` names (checked, an empty one refused; the
    // message names the flag), or when none is given the one found beside the program.
    static bool Resolve(const std::optional<std::string>& given, const char* argv0,
                        std::filesystem::path& folder, std::string& error);
    // The installed assets' place under an install prefix.
    static constexpr const char* kInstalledPath = "share/zephyrtiles";
};

}  // namespace Zephyrtiles
