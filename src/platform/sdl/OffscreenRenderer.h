#pragma once

#include <filesystem>
#include <string>

#include <SDL2/SDL.h>

#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SceneRenderer.h"

namespace Engine {

// Draws the current frame with SDL's software renderer into a surface, without a display or
// SDL's video, and writes it as a PNG. The surface is kept while the size stays the same, so
// texts are not rasterised again from one screenshot to the next.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(std::filesystem::path fontPath);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the current world at width x height pixels. Screen::width and height are the
    // requested size while it draws (the canvases are fitted to it) and are restored after.
    // Null, with the reason in `error`, when it cannot.
    SDL_Surface* Render(int width, int height, std::string& error);
    // Renders and writes a PNG (atomically). Empty on success, else a message naming the file.
    std::string SaveScreenshot(const std::filesystem::path& file, int width, int height);

    SceneRenderer& scene() { return _scene; }

    static constexpr int kMaxSide = 8192;

private:
    bool EnsureTarget(int width, int height, std::string& error);
    void ReleaseTarget();

    SceneRenderer _scene;
    PngWriter _png;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace Engine
