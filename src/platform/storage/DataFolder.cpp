#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/services/Debug.h"

namespace Engine {

namespace {

struct FolderState {
    std::filesystem::path folder;
    bool chosen = false;
    bool created = false;
};

FolderState& State() {
    static FolderState state;
    return state;
}

// An empty variable is treated as unset, as shells make it easy to set one to "".
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = Environment("HOME")) {
        return *home;
    }
    if (const passwd* entry = ::getpwuid(::getuid());
        entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0') {
        return entry->pw_dir;
    }
    // No home at all (a bare service account): keep the data beside where the game was started.
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& commandLineDir) {
    if (commandLineDir && !commandLineDir->empty()) {
        return *commandLineDir;
    }
    if (auto dir = Environment("ZEPHYRTILES_DATA_DIR")) {
        return *dir;
    }
    // The base-directory convention says a relative XDG_DATA_HOME is invalid and to be ignored.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "zephyrtiles";
    }
    return HomeFolder() / ".local" / "share" / "zephyrtiles";
}

void DataFolder::Set(const std::filesystem::path& folder) {
    FolderState& state = State();
    state.folder = folder;
    state.chosen = true;
    state.created = false;
}

const std::filesystem::path& DataFolder::Path() {
    FolderState& state = State();
    if (!state.chosen) {
        state.folder = Resolve(std::nullopt);
        state.chosen = true;
    }
    if (!state.created) {
        std::error_code ec;
        std::filesystem::create_directories(state.folder, ec);
        if (ec) {
            // Writes into it will fail and say so too; this names the root cause once.
            Debug::Diagnostic(state.folder.string() +
                              ": cannot create data folder: " + ec.message());
        }
        state.created = true;
    }
    return state.folder;
}

}  // namespace Engine
