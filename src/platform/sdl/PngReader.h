#pragma once

#include <string>
#include <string_view>

#include <SDL2/SDL.h>

namespace Engine {

// Decodes the PNGs that PngWriter and common tools write: 8 bits a channel, RGB or RGBA, not
// interlaced, any row filter. Enough for an icon without SDL_image; anything else is refused
// with the reason, never read past.
class PngReader {
public:
    // An ARGB8888 surface the caller frees, or null with the reason in `error`.
    static SDL_Surface* Decode(std::string_view bytes, std::string& error);

    static constexpr int kMaxSide = 4096;
};

}  // namespace Engine
