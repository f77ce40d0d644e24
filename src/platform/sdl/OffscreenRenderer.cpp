#include "platform/sdl/OffscreenRenderer.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <utility>

#include "platform/render/Screen.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Canvas.h"

namespace Engine {

namespace {

// An SDL_RWops that appends what it is given to a string, so the PNG can be written atomically.
struct MemoryWriter {
    std::string bytes;
    std::size_t at = 0;
};

MemoryWriter* WriterOf(SDL_RWops* context) {
    return static_cast<MemoryWriter*>(context->hidden.unknown.data1);
}

Sint64 WriterSize(SDL_RWops* context) {
    return static_cast<Sint64>(WriterOf(context)->bytes.size());
}

Sint64 WriterSeek(SDL_RWops* context, Sint64 offset, int whence) {
    MemoryWriter* w = WriterOf(context);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(w->at)
                                          : static_cast<Sint64>(w->bytes.size());
    Sint64 target = base + offset;
    if (target < 0)
        return SDL_SetError("seek before the start");
    w->at = static_cast<std::size_t>(target);
    return target;
}

size_t WriterRead(SDL_RWops* /*context*/, void* /*ptr*/, size_t /*size*/, size_t /*count*/) {
    return 0;
}

size_t WriterWrite(SDL_RWops* context, const void* ptr, size_t size, size_t count) {
    MemoryWriter* w = WriterOf(context);
    std::size_t n = size * count;
    if (w->at + n > w->bytes.size())
        w->bytes.resize(w->at + n);
    std::memcpy(w->bytes.data() + w->at, ptr, n);
    w->at += n;
    return count;
}

int WriterClose(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

bool EncodePng(SDL_Surface* surface, std::string& bytes, std::string& error) {
    MemoryWriter writer;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        error = SDL_GetError();
        return false;
    }
    rw->size = WriterSize;
    rw->seek = WriterSeek;
    rw->read = WriterRead;
    rw->write = WriterWrite;
    rw->close = WriterClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &writer;
    bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
    if (!ok) {
        error = IMG_GetError();
        return false;
    }
    bytes = std::move(writer.bytes);
    return true;
}

}  // namespace

OffscreenRenderer::OffscreenRenderer(std::filesystem::path fontPath)
    : _scene(std::move(fontPath)) {}

OffscreenRenderer::~OffscreenRenderer() {
    ReleaseTarget();
}

void OffscreenRenderer::ReleaseTarget() {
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
    if (_surface != nullptr && _surface->w == width && _surface->h == height)
        return true;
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
    SDL_RenderFlush(_renderer);
    Screen::width = savedWidth;
    Screen::height = savedHeight;
    Canvas::FitAllToScreen();
    return _surface;
}

std::string OffscreenRenderer::SaveScreenshot(const std::filesystem::path& file, int width,
                                              int height) {
    std::string error;
    SDL_Surface* surface = Render(width, height, error);
    std::string bytes;
    if (surface == nullptr || !EncodePng(surface, bytes, error))
        return "cannot write the screenshot " + file.string() + ": " + error;
    FileResult written = AtomicFile::Write(file, bytes);
    if (!written)
        return "cannot write the screenshot " + written.error;  // the error names the file
    return {};
}

}  // namespace Engine
