#include "platform/sdl/PngWriter.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include <zlib.h>

namespace Engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kUpFilter = 2;

void PutUint32(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::string& out, const char (&type)[5], std::string_view data) {
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(data);
    const uLong crc = crc32_z(crc32(0L, Z_NULL, 0),
                              reinterpret_cast<const Bytef*>(out.data() + typeAt), data.size() + 4);
    PutUint32(out, static_cast<std::uint32_t>(crc));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

const Uint32* Row(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// Each byte of a less the same byte of b, modulo 256, four at once.
Uint32 ByteDifferences(Uint32 a, Uint32 b) {
    constexpr Uint32 kHigh = 0x80808080u;
    return ((a | kHigh) - (b & ~kHigh)) ^ ((a ^ ~b) & kHigh);
}

}  // namespace

// Rows of an ARGB8888 surface as RGB(A) bytes, each byte less the same byte of the row above.
// A pixel is stored as four bytes in R, G, B, A order; with three channels the next pixel
// overwrites the fourth, so the buffer keeps one byte spare at its end.
template <int Channels>
void PngWriter::Filter(const SDL_Surface* surface) {
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * Channels;
    const std::size_t size = static_cast<std::size_t>(surface->h) * (rowBytes + 1);
    _filtered.resize(size + 1);
    unsigned char* out = _filtered.data();
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = Row(surface, y);
        const Uint32* above = y > 0 ? Row(surface, y - 1) : nullptr;
        *out++ = kUpFilter;
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 argb = ByteDifferences(row[x], above != nullptr ? above[x] : 0);
            const Uint32 bgra = SDL_Swap32(argb);
            // R, G, B, A in memory order, whatever the processor's byte order.
            const Uint32 rgba = SDL_SwapLE32(bgra >> 8 | bgra << 24);
            std::memcpy(out, &rgba, 4);
            out += Channels;
        }
    }
    _filtered.resize(size);
}

std::string PngWriter::Encode(SDL_Surface* surface, std::string& bytes, Alpha alpha) {
    if (surface == nullptr || surface->w < 1 || surface->h < 1)
        return "there is no picture to encode";
    std::unique_ptr<SDL_Surface, SurfaceDeleter> converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (converted == nullptr)
            return std::string("cannot convert the picture: ") + SDL_GetError();
        surface = converted.get();
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return std::string("cannot read the picture: ") + SDL_GetError();
    const int channels = alpha == Alpha::Keep ? 4 : 3;
    if (channels == 4)
        Filter<4>(surface);
    else
        Filter<3>(surface);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);

    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return "cannot start zlib";
    _compressed.resize(deflateBound(&z, static_cast<uLong>(_filtered.size())));
    z.next_in = _filtered.data();
    z.avail_in = static_cast<uInt>(_filtered.size());
    z.next_out = _compressed.data();
    z.avail_out = static_cast<uInt>(_compressed.size());
    const int done = deflate(&z, Z_FINISH);
    const std::size_t compressed = z.total_out;
    deflateEnd(&z);
    if (done != Z_STREAM_END)
        return "zlib could not compress the picture";

    std::string header;
    PutUint32(header, static_cast<std::uint32_t>(surface->w));
    PutUint32(header, static_cast<std::uint32_t>(surface->h));
    header.push_back(8);                      // bits a channel
    header.push_back(channels == 4 ? 6 : 2);  // RGBA or RGB
    header.append({0, 0, 0});                 // deflate, adaptive filters, not interlaced
    bytes.clear();
    bytes.reserve(compressed + 64);
    bytes.append(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    PutChunk(bytes, "IHDR", header);
    PutChunk(bytes, "IDAT",
             std::string_view(reinterpret_cast<const char*>(_compressed.data()), compressed));
    PutChunk(bytes, "IEND", {});
    return {};
}

}  // namespace Engine
