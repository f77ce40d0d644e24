/*
 * Feeds PngReader::Decode with two kinds of input: PNGs encoded from drawn pictures, by PngWriter
 * and by SDL_image, and byte strings assembled chunk by chunk. Encoded pictures are decoded and
 * compared with the surface they came from, once FiltersOf has confirmed that the SDL_image output
 * covers all five row filters. For the assembled files, Header and Pixels wrap their data through
 * Chunk, which adds the length and CRC. A refused file must give a null picture and an error text
 * that contains the expected reason.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/sdl/PngReader.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/TestPicture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// An empty string from Encode means success. The check is an EXPECT because gtest's ASSERT macros
// need a function that returns void, so after a failure the caller still receives whatever bytes
// there are.
std::string Encoded(SDL_Surface* picture, PngWriter::Alpha alpha) {
    PngWriter writer;
    std::string bytes;
    EXPECT_EQ(writer.Encode(picture, bytes, alpha), "");
    return bytes;
}

// A picture of four bands for which libpng's heuristic picks each of the five row filters:
// noise, one noisy row repeated, a noisy ramp, and a coarse pattern.
SurfacePtr Bands(int width, int height) {
    // Deterministic hash of position and channel k, so every run draws the same picture. The
    // arithmetic is unsigned because the products may wrap, and the cast keeps the low eight bits.
    auto noise = [](int x, int y, unsigned k) {
        unsigned v = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                     k * 83492791u;
        v ^= v >> 13;
        v *= 0x5bd1e995u;
        return static_cast<Uint8>(v ^ v >> 15);
    };
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SDL_Color c{};
            // Integer division splits the height into four equal bands: with a height of 48, rows
            // 0 to 11 give 0, 12 to 23 give 1, 24 to 35 give 2 and 36 to 47 give 3.
            switch (y * 4 / height) {
                case 0:
                    c = {noise(x, y, 1), noise(x, y, 2), noise(x, y, 3), noise(x, y, 4)};
                    break;
                case 1:
                    // Passing 0 instead of y makes every row of this band identical, so
                    // subtracting the row above leaves zeros.
                    c = {noise(x, 0, 1), noise(x, 0, 2), noise(x, 0, 3), 255};
                    break;
                case 2: {
                    // The sum can pass 255 and then wraps: in a 64x48 picture it reaches at most
                    // 63 + 126 + 70 = 259, which is stored as 3.
                    const auto ramp = static_cast<Uint8>(noise(x, y, 1) / 4 + x * 2 + y * 2);
                    c = {ramp, ramp, ramp, 255};
                    break;
                }
                default:
                    c = {static_cast<Uint8>((x + y) % 2 * 60 + noise(x, y, 5) / 8),
                         static_cast<Uint8>(x * y % 7 * 30), noise(x / 3, y / 3, 5), 255};
            }
            // The pitch is in bytes and may include padding, so the row offset comes from it,
            // divided by 4 for 32-bit pixels, and not from the width.
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    }
    return s;
}

// Reads four bytes, most significant first, as PNG stores its integers. The caller must make sure
// that at + 4 does not pass the end.
std::uint32_t GetUint32(const std::string& bytes, std::size_t at) {
    auto byte = [&](std::size_t i) {
        // Going through unsigned char keeps bytes of 0x80 and above from being sign-extended into
        // the upper bits.
        return std::uint32_t{static_cast<unsigned char>(bytes[at + i])};
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The row filters an RGBA PNG of that size uses, one digit a row.
std::string FiltersOf(const std::string& png, int width, int height) {
    std::string compressed;
    // Chunks start after the 8-byte signature. Each takes 12 bytes for length, type and CRC
    // besides its data, so a 13-byte IHDR at 8 puts the next chunk at 33.
    for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + GetUint32(png, at)) {
        // One zlib stream may be split over several IDAT chunks, so their data is joined before
        // inflating.
        if (png.compare(at + 4, 4, "IDAT") == 0)
            compressed += png.substr(at + 8, GetUint32(png, at));
    }
    // Each row is its filter byte followed by four bytes a pixel: 257 bytes for a width of 64, so
    // the filter of row y sits at y * 257.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
    std::string raw(rowBytes * static_cast<std::size_t>(height), '\0');
    uLongf size = raw.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                         reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
              Z_OK);
    std::string filters;
    for (int y = 0; y < height; ++y) filters += static_cast<char>('0' + raw[y * rowBytes]);
    return filters;
}

// As libpng writes it, choosing a filter for each row.
std::string EncodedByLibpng(SDL_Surface* picture) {
    // The memory stream cannot grow, so the buffer is sized in advance: 64 KiB against the 12288
    // bytes of raw pixels in a 64x48 picture.
    std::string bytes(1 << 16, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SavePNG_RW(picture, out, 0), 0) << IMG_GetError();
    // The stream position is the number of bytes written. It has to be read before the close,
    // which is why the save is told, with 0, to leave the stream open.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    return bytes;
}

// Pictures written by the game's encoder (RGB or RGBA) and by libpng (every row filter) read
// back pixel for pixel.
TEST(PngReaderTest, ReadsWhatTheEncodersWrite) {
    SurfacePtr picture = Picture(37, 20);
    SurfacePtr bands = Bands(64, 48);
    const std::string byLibpng = EncodedByLibpng(bands.get());
    const std::string filters = FiltersOf(byLibpng, 64, 48);
    // Without this check the libpng case could pass while some filter was never decoded.
    for (char filter : std::string("01234"))
        ASSERT_NE(filters.find(filter), std::string::npos) << "libpng used only " << filters;
    struct Case {
        const char* name;
        // Borrowed from picture or bands, which must outlive the cases.
        SDL_Surface* drawn;
        std::string bytes;
        bool alpha;
    };
    const Case cases[] = {
        {"writer, RGBA", picture.get(), Encoded(picture.get(), PngWriter::Alpha::Keep), true},
        {"writer, RGB", picture.get(), Encoded(picture.get(), PngWriter::Alpha::Drop), false},
        {"libpng, RGBA", bands.get(), byLibpng, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        SurfacePtr read(PngReader::Decode(c.bytes, error));
        ASSERT_NE(read, nullptr) << error;
        ASSERT_EQ(read->w, c.drawn->w);
        ASSERT_EQ(read->h, c.drawn->h);
        EXPECT_EQ(DifferentPixels(c.drawn, read.get(), c.alpha), 0);
        // With alpha dropped the file has none to give back, so the decoded pixel must be opaque.
        if (!c.alpha) {
            EXPECT_EQ(ColourAt(read.get(), 0, 0).a, 255);
        }
    }
}

void PutUint32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

// The length counts the data alone, while the CRC covers type and data but not the length. An
// empty IEND is therefore 12 bytes long.
std::string Chunk(const std::string& type, const std::string& data) {
    std::string out;
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    PutUint32(out, static_cast<std::uint32_t>(
                       crc32(0L, reinterpret_cast<const Bytef*>(body.data()), body.size())));
    return out;
}

// The defaults describe 8-bit RGBA without interlacing. Nothing is validated, so a case can ask
// for a size or format that must be refused.
std::string Header(std::uint32_t w, std::uint32_t h, int depth = 8, int colour = 6,
                   int interlace = 0) {
    std::string data;
    PutUint32(data, w);
    PutUint32(data, h);
    // A braced list keeps the zero bytes, where a C string would end at the first one.
    data +=
        {static_cast<char>(depth), static_cast<char>(colour), 0, 0, static_cast<char>(interlace)};
    return Chunk("IHDR", data);
}

// Takes rows that already carry their filter bytes. compressBound gives the worst-case size, and
// compress then lowers size to the length really used.
std::string Pixels(const std::string& raw) {
    uLongf size = compressBound(raw.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    out.resize(size);
    return Chunk("IDAT", out);
}

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
// One RGBA row of two pixels, no filter.
const std::string kRow = std::string(1, '\0') + std::string(8, '\x7f');

// Anything that is not a picture the reader can show is refused with its reason, without
// reading past the bytes; each case differs from a good 2x1 picture in one thing.
TEST(PngReaderTest, RefusesWhatItCannotRead) {
    const std::string good = kSignature + Header(2, 1) + Pixels(kRow) + Chunk("IEND", "");
    std::string badCrc = good;
    // Length and type take 8 bytes, so this is the third byte of the width: 2 becomes 258, and the
    // CRC stored for the old bytes no longer matches.
    badCrc[kSignature.size() + 10] ^= 1;  // a byte of the header's data
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // kRow inflates to 9 bytes, while a 2x2 picture needs 18 and a 1x1 picture needs 5. The cut of
    // 20 bytes removes the 12-byte IEND and the last 8 bytes of the IDAT chunk.
    const Case cases[] = {
        {"empty", "", "not a PNG"},
        {"another format", "GIF89a", "not a PNG"},
        {"cut in a chunk", good.substr(0, good.size() - 20), "cut short"},
        {"no end", kSignature + Header(2, 1) + Pixels(kRow), "cut short"},
        {"damaged", badCrc, "CRC"},
        {"pixels first", kSignature + Pixels(kRow) + Header(2, 1) + Chunk("IEND", ""), "header"},
        {"no width", kSignature + Header(0, 1) + Pixels(kRow) + Chunk("IEND", ""), "0x1"},
        {"too wide", kSignature + Header(4097, 1) + Pixels(kRow) + Chunk("IEND", ""), "4097x1"},
        {"huge", kSignature + Header(0xFFFFFFFFu, 0xFFFFFFFFu) + Chunk("IEND", ""), "4294967295"},
        {"16 bits", kSignature + Header(2, 1, 16) + Pixels(kRow) + Chunk("IEND", ""), "8-bit"},
        {"palette", kSignature + Header(2, 1, 8, 3) + Pixels(kRow) + Chunk("IEND", ""), "8-bit"},
        {"interlaced", kSignature + Header(2, 1, 8, 6, 1) + Pixels(kRow) + Chunk("IEND", ""),
         "interlacing"},
        {"unknown critical chunk",
         kSignature + Header(2, 1) + Chunk("ZZZZ", "x") + Pixels(kRow) + Chunk("IEND", ""), "ZZZZ"},
        {"no pixels", kSignature + Header(2, 1) + Chunk("IEND", ""), "inflate"},
        {"too few pixels", kSignature + Header(2, 2) + Pixels(kRow) + Chunk("IEND", ""), "inflate"},
        {"too many pixels", kSignature + Header(1, 1) + Pixels(kRow) + Chunk("IEND", ""),
         "inflate"},
        {"unknown filter",
         kSignature + Header(2, 1) + Pixels("\x05" + kRow.substr(1)) + Chunk("IEND", ""), "filter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        SurfacePtr read(PngReader::Decode(c.bytes, error));
        EXPECT_EQ(read, nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The good one reads, and an ancillary chunk it does not know is passed over.
    const std::string withText = kSignature + Header(2, 1) +
                                 Chunk("tEXt", std::string("Comment\0x", 9)) + Pixels(kRow) +
                                 Chunk("IEND", "");
    // The text chunk's data is built with an explicit length of 9 so that the zero byte after the
    // keyword stays in it.
    for (const std::string& bytes : {good, withText}) {
        std::string error;
        SurfacePtr read(PngReader::Decode(bytes, error));
        ASSERT_NE(read, nullptr) << error;
        // The alpha of the second pixel is the last byte of the row, so this also shows that the
        // row was read to its end.
        EXPECT_EQ(ColourAt(read.get(), 1, 0).a, 0x7f);
    }
}

}  // namespace
