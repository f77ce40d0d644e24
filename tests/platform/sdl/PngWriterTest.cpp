#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/PngWriter.h"
#include "platform/sdl/TestPicture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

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
        SurfacePtr want(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
        EXPECT_EQ(DifferentPixels(want.get(), read.get(), keep), 0);
    }
}

TEST(PngWriterTest, NoPictureIsAnErrorNotACrash) {
    PngWriter writer;
    std::string bytes = "untouched";
    EXPECT_NE(writer.Encode(nullptr, bytes), "");
    EXPECT_EQ(bytes, "untouched");
}

}  // namespace
