#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/PngWriter.h"

using namespace Engine;

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture whose neighbouring pixels and rows differ in every channel (so that every byte of
// the row filter matters), with flat stretches and identical rows as a screen has, and alpha
// from clear to opaque.
SurfacePtr Picture(int width, int height) {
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

SDL_Color ColourAt(SDL_Surface* surface, int x, int y) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// Encoded and read back, a picture has the same size and colours, in whatever 32-bit format it
// was drawn; alpha is kept or dropped as asked.
TEST(PngWriterTest, PicturesReadBackAsTheyWereDrawn) {
    struct Case {
        Uint32 format;
        PngWriter::Alpha alpha;
    };
    const Case cases[] = {{SDL_PIXELFORMAT_ARGB8888, PngWriter::Alpha::Keep},
                          {SDL_PIXELFORMAT_ARGB8888, PngWriter::Alpha::Drop},
                          {SDL_PIXELFORMAT_RGBA32, PngWriter::Alpha::Keep},
                          {SDL_PIXELFORMAT_RGB888, PngWriter::Alpha::Drop}};
    PngWriter writer;  // one writer for all: its buffers are reused between pictures
    for (const Case& c : cases) {
        const bool keep = c.alpha == PngWriter::Alpha::Keep;
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(c.format)) + (keep ? " keep" : " drop"));
        SurfacePtr drawn(SDL_ConvertSurfaceFormat(Picture(37, 20).get(), c.format, 0));
        std::string bytes;
        ASSERT_EQ(writer.Encode(drawn.get(), bytes, c.alpha), "");

        SurfacePtr read(
            IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        ASSERT_NE(read, nullptr) << IMG_GetError();
        ASSERT_EQ(read->w, 37);
        ASSERT_EQ(read->h, 20);
        EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(read->format->format), keep);
        int wrong = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 37; ++x) {
                SDL_Color want = ColourAt(drawn.get(), x, y);
                SDL_Color got = ColourAt(read.get(), x, y);
                if (!keep)
                    want.a = 255;
                if (want.r != got.r || want.g != got.g || want.b != got.b || want.a != got.a)
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PngWriterTest, NoPictureIsAnErrorNotACrash) {
    PngWriter writer;
    std::string bytes = "untouched";
    EXPECT_NE(writer.Encode(nullptr, bytes), "");
    EXPECT_EQ(bytes, "untouched");
}

}  // namespace
