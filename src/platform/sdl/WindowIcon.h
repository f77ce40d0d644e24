#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

namespace Engine {

// The window's icon: the PNG named after the program that the build draws beside it and an
// install puts in the desktop's icon theme, read at start so that the window and the desktop
// show the same picture.
class WindowIcon {
public:
    // Sets the icon of the running program on the window. Without an icon file the window keeps
    // the system's; a file that cannot be read is reported once on the diagnostics.
    static void Apply(SDL_Window* window);

    // The places the icon of the program `program` (its file's path) is looked for, in order:
    // <folder>/<name>.png (a build folder), then
    // <folder>/../share/icons/hicolor/256x256/apps/<name>.png (an install prefix).
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& program);
    // The icon picture (ARGB8888, the caller frees it) of the first candidate that exists, or
    // null: with the reason in `error` when one exists and cannot be read, else with it empty.
    static SDL_Surface* Load(const std::filesystem::path& program, std::string& error);
};

}  // namespace Engine
