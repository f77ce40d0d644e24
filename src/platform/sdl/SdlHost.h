#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class HeadlessDriver;
class World;

// What the command line needs from the SDL backend: window mode, and screenshots in headless mode
// drawn off-screen at the headless screen size.
class SdlHost {
public:
    static int Run(World& world, const std::filesystem::path& fontPath, int width, int height);
    // Adds `screenshot FILE.png` to a headless script.
    static void RegisterScreenshotCommand(HeadlessDriver& driver,
                                          const std::filesystem::path& fontPath);
    // Draws the current frame at Screen::width x Screen::height; false with a message on failure.
    static bool Screenshot(const std::filesystem::path& file, const std::filesystem::path& fontPath,
                           std::string& error);
};

}  // namespace Engine
