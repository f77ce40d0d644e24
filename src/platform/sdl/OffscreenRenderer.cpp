/*
 * Draws the current world into an SDL surface in memory and hands that surface out or saves it as
 * a PNG. SaveScreenshot goes through Render, which has EnsureTarget provide a surface and software
 * renderer of the asked size, and then through the encoder to the file. Surface and renderer are
 * made and released as a pair, and the surface Render returns still belongs to this object.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <utility>

#include "platform/render/Screen.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Canvas.h"

namespace Engine {

OffscreenRenderer::OffscreenRenderer(std::filesystem::path fontPath)
    : _scene(std::move(fontPath)) {}

OffscreenRenderer::~OffscreenRenderer() {
    ReleaseTarget();
}

void OffscreenRenderer::ReleaseTarget() {
    // The texts let go of the renderer while it still exists, and it is destroyed before the
    // surface it draws into. Nulling both pointers makes a second call harmless.
    if (_renderer != nullptr) {
        _scene.texts().ForgetRenderer(_renderer);
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
}

bool OffscreenRenderer::EnsureTarget(int width, int height, std::string& error) {
    // A surface of the right size implies a renderer, since failing to make one releases the
    // surface too.
    if (_surface != nullptr && _surface->w == width && _surface->h == height)
        return true;
    // This invalidates a surface that Render returned earlier, even when the new size is then
    // refused.
    ReleaseTarget();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        error = "the size " + std::to_string(width) + "x" + std::to_string(height) +
                " is not between 1 and " + std::to_string(kMaxSide) + " pixels a side";
        return false;
    }
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface != nullptr)
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        ReleaseTarget();
        return false;
    }
    return true;
}

SDL_Surface* OffscreenRenderer::Render(int width, int height, std::string& error) {
    if (!EnsureTarget(width, height, error))
        return nullptr;
    const int savedWidth = Screen::width;
    const int savedHeight = Screen::height;
    Screen::width = width;
    Screen::height = height;
    Canvas::FitAllToScreen();
    _scene.Draw(_renderer, _surface);
    // SDL may queue draw commands, so they are carried out before anyone reads the surface's
    // pixels.
    SDL_RenderFlush(_renderer);
    Screen::width = savedWidth;
    Screen::height = savedHeight;
    // Without a second fit the canvases would keep the layout of the picture's size.
    Canvas::FitAllToScreen();
    return _surface;
}

std::string OffscreenRenderer::SaveScreenshot(const std::filesystem::path& file, int width,
                                              int height) {
    std::string error;
    SDL_Surface* surface = Render(width, height, error);
    std::string bytes;
    if (surface != nullptr)
        error = _png.Encode(surface, bytes, PngWriter::Alpha::Drop);
    // Catches a failed render as well as a failed encode, since both leave their reason here.
    if (!error.empty())
        return "cannot write the screenshot " + file.string() + ": " + error;
    FileResult written = AtomicFile::Write(file, bytes);
    if (!written)
        return "cannot write the screenshot " + written.error;  // the error names the file
    return {};
}

}  // namespace Engine
