#pragma once

#include <string>
#include <vector>

#include <SDL2/SDL.h>

namespace Engine {

// Encodes a surface as a PNG in memory, favouring speed over size: zlib's fastest level, on rows
// less the row above (flat-coloured pictures are mostly zeros then). The buffers are kept from
// one picture to the next.
class PngWriter {
public:
    enum class Alpha { Keep, Drop };

    // Empty on success, else why the surface could not be encoded. Alpha::Drop writes red, green
    // and blue only, as for a frame, which has nothing behind it.
    std::string Encode(SDL_Surface* surface, std::string& bytes, Alpha alpha = Alpha::Keep);

private:
    template <int Channels>
    void Filter(const SDL_Surface* surface);

    std::vector<unsigned char> _filtered;  // each row: its filter type, then its bytes
    std::vector<unsigned char> _compressed;
};

}  // namespace Engine
