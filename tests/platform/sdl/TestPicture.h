#pragma once

#include <memory>

#include <SDL2/SDL.h>

namespace Engine::Testing {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture whose neighbouring pixels and rows differ in every channel (so that every byte of
// a row filter matters), with flat stretches and identical rows as a screen has, and alpha
// from clear to opaque.
inline SurfacePtr Picture(int width, int height) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int band = y < height / 2 ? y : height / 2;  // the lower half repeats a row
            const Uint8 r = static_cast<Uint8>(x * 37 + band * 11);
            const Uint8 g = static_cast<Uint8>(x < width / 3 ? 200 : x * band);
            const Uint8 b = static_cast<Uint8>(255 - x * 3);
            const Uint8 a = static_cast<Uint8>(x * 255 / (width - 1));
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, r, g, b, a);
        }
    }
    return s;
}

inline SDL_Color ColourAt(SDL_Surface* surface, int x, int y) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// How many pixels of two pictures of the same size differ; alpha compared only when asked.
inline int DifferentPixels(SDL_Surface* a, SDL_Surface* b, bool withAlpha) {
    int wrong = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const SDL_Color p = ColourAt(a, x, y);
            const SDL_Color q = ColourAt(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || (withAlpha && p.a != q.a))
                ++wrong;
        }
    }
    return wrong;
}

}  // namespace Engine::Testing
