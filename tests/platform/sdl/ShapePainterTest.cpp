#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/ShapePainter.h"

using namespace Engine;
using Path = ShapePainter::Path;

namespace {

constexpr Color kBackground{0.1f, 0.15f, 0.2f, 1.0f};

// A software renderer on an ARGB8888 surface that sits inside a larger buffer: guard pixels on
// every side of it, so that a write outside the surface shows even without a sanitizer.
class GuardedCanvas {
public:
    static constexpr int kGuard = 8;
    static constexpr Uint32 kGuardPixel = 0xDEADBEEF;

    GuardedCanvas(int width, int height)
        : _width(width),
          _height(height),
          _pitch(width + 2 * kGuard),
          _buffer(static_cast<std::size_t>(_pitch * (height + 2 * kGuard)), kGuardPixel) {
        _surface =
            SDL_CreateRGBSurfaceWithFormatFrom(&_buffer[kGuard * _pitch + kGuard], width, height,
                                               32, _pitch * 4, SDL_PIXELFORMAT_ARGB8888);
        _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        Clear();
    }
    ~GuardedCanvas() {
        if (_renderer != nullptr)
            SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    GuardedCanvas(const GuardedCanvas&) = delete;
    GuardedCanvas& operator=(const GuardedCanvas&) = delete;

    bool ok() const { return _renderer != nullptr; }
    SDL_Renderer* renderer() const { return _renderer; }
    SDL_Surface* surface() const { return _surface; }

    void Clear() {
        if (_renderer == nullptr)
            return;
        SDL_Color c = ShapePainter::ToSdl(kBackground);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
        SDL_RenderClear(_renderer);
        SDL_RenderFlush(_renderer);
    }
    Uint32 At(int x, int y) const {
        return _buffer[static_cast<std::size_t>((y + kGuard) * _pitch + x + kGuard)];
    }
    // How many guard pixels were written over.
    int GuardsTouched() const {
        int touched = 0;
        for (int y = -kGuard; y < _height + kGuard; ++y) {
            for (int x = -kGuard; x < _width + kGuard; ++x) {
                bool inside = x >= 0 && y >= 0 && x < _width && y < _height;
                if (!inside && At(x, y) != kGuardPixel)
                    ++touched;
            }
        }
        return touched;
    }
    std::vector<Uint32> Pixels() const {
        std::vector<Uint32> out;
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) out.push_back(At(x, y) & 0x00FFFFFFu);
        return out;
    }

private:
    int _width;
    int _height;
    int _pitch;
    std::vector<Uint32> _buffer;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

SDL_Vertex Vertex(glm::vec2 p, Color color) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, ShapePainter::ToSdl(color), SDL_FPoint{0.0f, 0.0f}};
}

// What SDL's own geometry draws for a filled path: triangles fanned from its centroid. Each is
// drawn on its own: given two at once that share a diagonal, SDL may take them for a rectangle.
void ReferenceFill(SDL_Renderer* renderer, const Path& loop, Color color) {
    glm::vec2 centre(0.0f);
    for (glm::vec2 p : loop) centre += p;
    centre /= static_cast<float>(loop.size());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const SDL_Vertex triangle[3] = {Vertex(centre, color), Vertex(loop[i], color),
                                        Vertex(loop[(i + 1) % loop.size()], color)};
        SDL_RenderGeometry(renderer, nullptr, triangle, 3, nullptr, 0);
    }
    SDL_RenderFlush(renderer);
}

// Where two pictures of this width differ: the count and the first few places, or empty.
std::string Differences(const std::vector<Uint32>& got, const std::vector<Uint32>& want,
                        int width) {
    std::string places;
    int count = 0;
    for (std::size_t i = 0; i < got.size() && i < want.size(); ++i) {
        if (got[i] == want[i])
            continue;
        if (++count <= 5)
            places += " (" + std::to_string(i % width) + "," + std::to_string(i / width) + ")";
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ, at" + places;
}

struct Shape {
    std::string name;
    Path loop;
};

std::vector<Shape> Shapes() {
    return {
        {"rounded rectangle", ShapePainter::RoundedRect({31.3f, 22.7f}, {17.2f, 11.6f}, 5.5f)},
        {"ellipse", ShapePainter::Ellipse({40.6f, 30.2f}, {21.3f, 14.8f})},
        {"hexagon", ShapePainter::PointyHexagon({25.5f, 28.5f}, 30.0f)},
        {"star", ShapePainter::Star({36.2f, 31.7f}, 22.0f, 9.0f)},
        {"sliver", {{3.2f, 4.9f}, {70.7f, 9.1f}, {70.9f, 10.4f}, {3.1f, 5.3f}}},
        {"turned square", {{30.0f, 2.5f}, {55.5f, 28.0f}, {30.0f, 53.5f}, {4.5f, 28.0f}}},
    };
}

// Opaque shapes cover the same pixels as SDL's own triangles, written into the surface or drawn
// as rectangles through the renderer.
TEST(ShapePainterTest, FillsThePixelsSdlGeometryFills) {
    constexpr Color kShape{0.9f, 0.7f, 0.2f, 1.0f};
    GuardedCanvas reference(80, 60);
    GuardedCanvas direct(80, 60);
    GuardedCanvas rectangles(80, 60);
    ASSERT_TRUE(reference.ok() && direct.ok() && rectangles.ok()) << SDL_GetError();
    ShapePainter painter;
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        reference.Clear();
        direct.Clear();
        rectangles.Clear();
        ReferenceFill(reference.renderer(), shape.loop, kShape);
        painter.Begin(direct.renderer(), direct.surface());
        painter.Fill(shape.loop, kShape);
        painter.Begin(rectangles.renderer());
        painter.Fill(shape.loop, kShape);
        SDL_RenderFlush(rectangles.renderer());

        std::vector<Uint32> want = reference.Pixels();
        EXPECT_NE(want, GuardedCanvas(80, 60).Pixels()) << "the shape drew something";
        EXPECT_EQ(Differences(direct.Pixels(), want, 80), "");
        EXPECT_EQ(Differences(rectangles.Pixels(), want, 80), "");
    }
}

// A translucent band is made of many quadrilaterals; where they meet no pixel may be blended
// twice, and a translucent fill over it blends once more everywhere it covers.
TEST(ShapePainterTest, TranslucentShapesBlendEachPixelOnce) {
    GuardedCanvas canvas(80, 60);
    ASSERT_TRUE(canvas.ok()) << SDL_GetError();
    ShapePainter painter;
    painter.Begin(canvas.renderer(), canvas.surface());
    Path ring = ShapePainter::Ellipse({40.3f, 30.6f}, {22.0f, 18.0f});
    painter.Band(ring, true, 0.0f, 6.0f, {1.0f, 1.0f, 1.0f, 0.5f});
    painter.Fill(ShapePainter::RoundedRect({30.5f, 30.5f}, {20.0f, 12.0f}, 4.0f),
                 {1.0f, 0.0f, 0.0f, 0.5f});

    std::set<Uint32> colours;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) colours.insert(canvas.At(x, y));
    // Background, band, fill, and fill over band, all opaque still.
    EXPECT_EQ(colours.size(), 4u);
    for (Uint32 colour : colours) EXPECT_EQ(colour >> 24, 0xFFu);
}

// Shapes crossing every edge and corner, far outside, or made of points that are not numbers
// write inside the surface only (and inside the renderer's clip rectangle).
TEST(ShapePainterTest, ShapesPartlyOffTheSurfaceStayInsideIt) {
    constexpr float kHuge = 1e9f;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr Color kOpaque{0.2f, 0.8f, 0.4f, 1.0f};
    constexpr Color kTranslucent{0.8f, 0.2f, 0.4f, 0.6f};
    const std::vector<Path> shapes = {
        ShapePainter::Ellipse({0.0f, 0.0f}, {12.0f, 9.0f}),
        ShapePainter::Ellipse({40.0f, 30.0f}, {12.0f, 9.0f}),
        ShapePainter::RoundedRect({20.0f, -3.0f}, {30.0f, 6.0f}, 3.0f),
        ShapePainter::RoundedRect({-5.0f, 15.0f}, {8.0f, 40.0f}, 3.0f),
        ShapePainter::Star({38.0f, 15.0f}, 9.0f, 4.0f),
        {{-kHuge, -kHuge}, {kHuge, -kHuge}, {kHuge, kHuge}, {-kHuge, kHuge}},
        {{-kHuge, 10.0f}, {kHuge, 12.0f}, {5.0f, kHuge}},
        {{5.0f, 5.0f}, {kNaN, 8.0f}, {9.0f, 9.0f}},
    };
    GuardedCanvas canvas(40, 30);
    ASSERT_TRUE(canvas.ok()) << SDL_GetError();
    const Uint32 background = canvas.At(0, 0);
    ShapePainter painter;
    const SDL_Rect clip{10, 8, 15, 12};
    for (bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "clipped" : "not clipped");
        canvas.Clear();
        SDL_RenderSetClipRect(canvas.renderer(), clipped ? &clip : nullptr);
        painter.Begin(canvas.renderer(), canvas.surface());
        for (const Path& shape : shapes) {
            painter.Fill(shape, kOpaque);
            painter.Band(shape, true, -2.0f, 3.0f, kTranslucent);
            painter.Fill(ShapePainter::Moved(shape, {-30.0f, -25.0f}), kTranslucent);
        }
        EXPECT_EQ(canvas.GuardsTouched(), 0);
        int outsideClip = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const SDL_Point p{x, y};
                if (clipped && !SDL_PointInRect(&p, &clip) && canvas.At(x, y) != background)
                    ++outsideClip;
            }
        }
        EXPECT_EQ(outsideClip, 0);
    }
    SDL_RenderSetClipRect(canvas.renderer(), nullptr);

    // The first ellipse, centred on the top-left corner, shows its lower-right quarter there.
    canvas.Clear();
    painter.Begin(canvas.renderer(), canvas.surface());
    painter.Fill(shapes[0], kOpaque);
    SDL_Color c = ShapePainter::ToSdl(kOpaque);
    const Uint32 drawn = 0xFF000000u | Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
    EXPECT_EQ(canvas.At(0, 0), drawn);
    EXPECT_EQ(canvas.At(10, 0), drawn);
    EXPECT_EQ(canvas.At(0, 7), drawn);
    EXPECT_EQ(canvas.At(12, 0), background);
    EXPECT_EQ(canvas.At(0, 10), background);
}

}  // namespace
