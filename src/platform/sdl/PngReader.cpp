/*
 * Turns the bytes of a PNG into a new ARGB8888 surface. Decode walks the chunks, taking the size
 * and channel count from the header and gathering the compressed pixels, then inflates them, has
 * Unfilter restore the rows in place, and packs them into the surface. Each stage relies on the
 * checks of the one before, so their order matters. A failure sets the error and returns null.
 */
#include "platform/sdl/PngReader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <zlib.h>

namespace Engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t GetUint32(const unsigned char* p) {
    // Big-endian. The bytes are widened first, because a plain byte would become a signed int,
    // which a shift by 24 can overflow.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

// The predictor of the Paeth filter: whichever of left, above and upper left is nearest to
// left + above - upper left.
int Paeth(int left, int above, int upperLeft) {
    // With left 10, above 20 and upper left 12, p is 18 and the distances are 8, 2 and 6, so above
    // is chosen. Ties go to left, then above; another order would restore different bytes than
    // were encoded.
    const int p = left + above - upperLeft;
    const int toLeft = std::abs(p - left);
    const int toAbove = std::abs(p - above);
    const int toUpperLeft = std::abs(p - upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft)
        return left;
    return toAbove <= toUpperLeft ? above : upperLeft;
}

// Undoes each row's filter in place; false when a row names no filter.
bool Unfilter(std::vector<unsigned char>& data, std::size_t rowBytes, int rows, int channels) {
    const unsigned char* above = nullptr;
    for (int y = 0; y < rows; ++y) {
        // Rows lie rowBytes + 1 apart, the extra byte being the filter type in front.
        unsigned char* row = data.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
        const unsigned char filter = row[0];
        unsigned char* px = row + 1;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // Neighbours are whole pixels apart, so red is predicted from red. Bytes to the left
            // are already restored, as the filters require, and those outside the picture count as
            // 0.
            const int left = i >= static_cast<std::size_t>(channels) ? px[i - channels] : 0;
            const int up = above != nullptr ? above[i] : 0;
            const int upperLeft = above != nullptr && i >= static_cast<std::size_t>(channels)
                                      ? above[i - channels]
                                      : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    predicted = left;
                    break;
                case 2:
                    predicted = up;
                    break;
                case 3:
                    // The sum is an int and does not wrap: 200 and 101 give 150.
                    predicted = (left + up) / 2;
                    break;
                case 4:
                    predicted = Paeth(left, up, upperLeft);
                    break;
                default:
                    return false;
            }
            // The cast keeps the sum modulo 256: 250 + 10 becomes 4.
            px[i] = static_cast<unsigned char>(px[i] + predicted);
        }
        above = px;
    }
    return true;
}

}  // namespace

SDL_Surface* PngReader::Decode(std::string_view bytes, std::string& error) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    if (size < sizeof kSignature || std::memcmp(p, kSignature, sizeof kSignature) != 0) {
        error = "not a PNG";
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    bool ended = false;
    std::string compressed;
    for (std::size_t at = sizeof kSignature; !ended;) {
        // A chunk takes 12 bytes besides its data: length, type and CRC, four each. `at` never
        // passes `size`, so the subtraction cannot wrap.
        if (size - at < 12) {
            error = "the PNG is cut short";
            return nullptr;
        }
        const std::uint32_t length = GetUint32(p + at);
        // Compared with what remains, so a huge length cannot overflow a sum. The CRC below then
        // stays within the input.
        if (length > size - at - 12) {
            error = "the PNG is cut short";
            return nullptr;
        }
        const unsigned char* type = p + at + 4;
        const unsigned char* data = type + 4;
        if (crc32_z(0L, type, std::size_t{length} + 4) != GetUint32(data + length)) {
            error = "a chunk of the PNG is damaged (its CRC does not match)";
            return nullptr;
        }
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        if (at == sizeof kSignature) {
            if (name != "IHDR" || length != 13) {
                error = "the PNG does not start with its header";
                return nullptr;
            }
            const std::uint32_t w = GetUint32(data);
            const std::uint32_t h = GetUint32(data + 4);
            // Checked while still unsigned, so the casts to int below cannot turn negative, and
            // the pixel buffer's size stays bounded.
            if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
                error = "the PNG's size " + std::to_string(w) + "x" + std::to_string(h) +
                        " is not between 1 and " + std::to_string(kMaxSide) + " pixels a side";
                return nullptr;
            }
            // In order: bit depth, colour type (2 is RGB, 6 is RGBA), compression, filter method
            // and interlacing.
            if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[10] != 0 || data[11] != 0 ||
                data[12] != 0) {
                error = "the PNG is not 8-bit RGB or RGBA without interlacing";
                return nullptr;
            }
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            channels = data[9] == 6 ? 4 : 3;
        } else if (name == "IDAT") {
            // The pixels are one zlib stream that may be split over several chunks, so the parts
            // are joined before inflating.
            compressed.append(reinterpret_cast<const char*>(data), length);
        } else if (name == "IEND") {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            // An upper-case first letter marks a chunk a decoder may not ignore: PLTE ends here,
            // as does a second IHDR, while tEXt is stepped over.
            error = "the PNG has a chunk " + std::string(name) + " that must be understood";
            return nullptr;
        }
        at += 12 + length;
    }

    // Two RGB pixels make 6 bytes, so three such rows need 3 * 7 = 21 with their filter bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    std::vector<unsigned char> filtered(static_cast<std::size_t>(height) * (rowBytes + 1));
    uLongf inflated = static_cast<uLongf>(filtered.size());
    // One byte more than the rows hold, so that data past them is noticed.
    filtered.push_back(0);
    ++inflated;
    // `inflated` goes in as the room available and comes back as the bytes written. For 21
    // expected bytes the room is 22: a shorter stream gives less than 21, and a longer one fills
    // the spare byte or fails for lack of room.
    if (uncompress(filtered.data(), &inflated, reinterpret_cast<const Bytef*>(compressed.data()),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
        inflated != filtered.size() - 1) {
        error = "the PNG's pixels do not inflate to its size";
        return nullptr;
    }
    filtered.pop_back();
    if (!Unfilter(filtered, rowBytes, height, channels)) {
        error = "a row of the PNG has an unknown filter";
        return nullptr;
    }

    // Made last, so the failures above have no surface to free.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        const unsigned char* in =
            filtered.data() + static_cast<std::size_t>(y) * (rowBytes + 1) + 1;
        // The pitch counts bytes and may exceed width * 4, so the row is found before the cast to
        // pixels.
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x, in += channels) {
            const Uint32 alpha = channels == 4 ? in[3] : 255u;
            // Packed as a number, which is how ARGB8888 is defined on either byte order: RGB 0x12,
            // 0x34, 0x56 becomes 0xFF123456.
            out[x] = alpha << 24 | Uint32{in[0]} << 16 | Uint32{in[1]} << 8 | in[2];
        }
    }
    return surface;
}

}  // namespace Engine
