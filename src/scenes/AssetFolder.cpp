/*
 * Locates the game's assets, from an explicit argument or from where the program lies. Resolve
 * ties the steps together: a given folder only goes through Check, otherwise ProgramFolder feeds
 * Find, which runs Check on each candidate in turn. Failures come back as false with a message,
 * and the output path is written only on success.
 */
#include "scenes/AssetFolder.h"

#include <system_error>

namespace Zephyrtiles {

namespace fs = std::filesystem;

namespace {

// Every asset folder has the level list; the loader names any other file that is missing.
constexpr const char* kMarkerFile = "levels.json";

}  // namespace

fs::path AssetFolder::ProgramFolder(const char* argv0) {
    std::error_code ec;
    // On Linux this link leads to the running executable, whatever argv0 says; when it can't be
    // read, argv0 is tried.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute())
        return self.parent_path();
    // A bare name is one the shell looked up in PATH, so it doesn't tell the folder.
    if (argv0 == nullptr || std::string(argv0).find('/') == std::string::npos)
        return {};
    const fs::path program = fs::weakly_canonical(fs::absolute(argv0, ec), ec);
    return ec ? fs::path() : program.parent_path();
}

std::vector<fs::path> AssetFolder::Candidates(const fs::path& programFolder) {
    if (programFolder.empty())
        return {};
    // For /opt/game/bin the second place is /opt/game/share/zephyrtiles; assets beside the program
    // win over installed ones.
    return {programFolder / "assets",
            (programFolder.parent_path() / kInstalledPath).lexically_normal()};
}

bool AssetFolder::Find(const fs::path& programFolder, fs::path& found, std::string& error) {
    const std::vector<fs::path> places = Candidates(programFolder);
    std::string tried;
    for (const fs::path& place : places) {
        std::string problem;
        if (Check(place, problem)) {
            found = place;
            return true;
        }
        tried += (tried.empty() ? "" : " or ") + place.string();
    }
    error = places.empty() ? "cannot tell where the program is, so cannot find its assets: give "
                             "them with --assets DIR"
                           : "no game assets found in " + tried + ": give them with --assets DIR";
    return false;
}

bool AssetFolder::Check(const fs::path& folder, std::string& error) {
    std::error_code ec;
    // The error_code overload doesn't throw, so a failed lookup ends up in the same message.
    if (!fs::is_directory(folder, ec)) {
        error = folder.string() + ": no such folder";
        return false;
    }
    if (!fs::is_regular_file(folder / kMarkerFile, ec)) {
        error =
            folder.string() + ": not a folder of the game's assets (it has no " + kMarkerFile + ")";
        return false;
    }
    return true;
}

bool AssetFolder::Resolve(const std::optional<std::string>& given, const char* argv0,
                          fs::path& folder, std::string& error) {
    if (!given)
        return Find(ProgramFolder(argv0), folder, error);
    if (given->empty()) {
        error = "--assets: expects a folder";
        return false;
    }
    if (!Check(*given, error)) {
        // Check's message starts with the folder, so this reads like "--assets art: no such
        // folder".
        error = "--assets " + error;
        return false;
    }
    folder = *given;
    return true;
}

}  // namespace Zephyrtiles
