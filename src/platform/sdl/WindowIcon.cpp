/*
 * Finds the PNG that belongs to the running executable, decodes it and hands it to SDL. Apply
 * resolves the program's path, and Load walks the places from Candidates, stopping at the first
 * file that exists even if it cannot be read.
 */
#include "platform/sdl/WindowIcon.h"

#include <system_error>

#include "platform/sdl/PngReader.h"
#include "platform/services/Debug.h"
#include "platform/storage/AtomicFile.h"

namespace Engine {

namespace fs = std::filesystem;

std::vector<fs::path> WindowIcon::Candidates(const fs::path& program) {
    if (program.empty() || !program.has_filename())
        return {};
    const fs::path folder = program.parent_path();
    const std::string file = program.filename().string() + ".png";
    return {folder / file,
            (folder.parent_path() / "share/icons/hicolor/256x256/apps" / file).lexically_normal()};
}

SDL_Surface* WindowIcon::Load(const fs::path& program, std::string& error) {
    error.clear();
    for (const fs::path& place : Candidates(program)) {
        std::error_code ec;
        // With the error code, a place that cannot be examined does not throw; the next one is
        // tried.
        if (!fs::is_regular_file(place, ec))
            continue;
        std::string bytes;
        if (FileResult read = AtomicFile::Read(place, bytes); !read) {
            error = read.error;
            return nullptr;
        }
        SDL_Surface* icon = PngReader::Decode(bytes, error);
        if (icon == nullptr)
            error = place.string() + ": " + error;
        return icon;
    }
    return nullptr;
}

void WindowIcon::Apply(SDL_Window* window) {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    std::string error;
    SDL_Surface* icon = ec ? nullptr : Load(program, error);
    if (icon == nullptr) {
        // An empty error means that no file was found, which is not reported.
        if (!error.empty())
            Debug::Diagnostic("the window has no icon: " + error);
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the pixels, so the surface is freed here.
    SDL_FreeSurface(icon);
}

}  // namespace Engine
