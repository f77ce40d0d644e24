#pragma once

#include <filesystem>

namespace Engine {

// Application-wide settings and requests that the backends honour.
class Application {
public:
    static inline int targetFrameRate = -1;
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }
    static void ResetQuit() { _quitRequested = false; }
    static const std::filesystem::path& persistentDataPath();

private:
    static inline bool _quitRequested = false;
};

}  // namespace Engine
