#pragma once

#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace Engine {

// Filled shapes on an SDL renderer, in its pixel coordinates, cut into horizontal spans of whole
// pixels. Given the software renderer's target surface, the spans are written into its pixels
// directly; otherwise they are drawn as rectangles. Keep one painter from frame to frame: its
// buffers are reused, so that drawing allocates nothing once warmed up.
// Paths are lists of points; the builders below make the ones the scene needs. Builders use
// the usual mathematical orientation (angles counter-clockwise from +x); callers that work in
// y-down pixels flip their points themselves.
class ShapePainter {
public:
    using Path = std::vector<glm::vec2>;

    // Draws with `renderer` from now on; `target`: the (ARGB8888) surface a software renderer
    // draws into, or null. The renderer's output size is read here.
    void Begin(SDL_Renderer* renderer, SDL_Surface* target = nullptr);

    // Fills a closed path, even-odd (where it crosses itself, the overlap stays empty).
    void Fill(const Path& loop, Color color);
    // A strip along a path between two offsets along its normals (positive: outwards for a
    // closed path, to the right of the direction of travel for an open one): rims, outlines,
    // thick lines.
    void Band(const Path& path, bool closed, float from, float to, Color color);
    void Line(glm::vec2 a, glm::vec2 b, float width, Color color);
    // Every pixel of the target set to an opaque colour.
    void Clear(Color color);

    SDL_Renderer* renderer() const { return _renderer; }

    static Path RoundedRect(glm::vec2 centre, glm::vec2 half, float radius);
    static Path Ellipse(glm::vec2 centre, glm::vec2 radii, int segments = 40);
    // A regular hexagon with a corner at the top and bottom, its flat sides `width` apart.
    static Path PointyHexagon(glm::vec2 centre, float width);
    static Path Star(glm::vec2 centre, float outerRadius, float innerRadius, int points = 5);
    static Path Arc(glm::vec2 centre, glm::vec2 radii, float fromDegrees, float toDegrees,
                    int segments);
    static Path Moved(Path path, glm::vec2 by);
    // The colour with its red, green and blue scaled (below 1: darker).
    static Color Shade(Color color, float factor);
    static SDL_Color ToSdl(Color color);

private:
    void AddPolygon(const glm::vec2* points, std::size_t size);
    bool CrossesEachRowAtMostTwice(std::size_t size) const;
    void AddRowSpans(int firstRow, std::size_t rows);
    void FillSpans(Color color);
    void WriteSpans(SDL_Color color);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _target = nullptr;
    int _width = 0;
    int _height = 0;
    std::vector<SDL_Rect> _spans;  // of the shape being drawn
    Path _path;
    Path _ends;
    Path _corners;
    std::vector<float> _crossings;        // where the rows cross the polygon's edges, row after row
    std::vector<std::size_t> _rowStarts;  // each row's first crossing, and one past the last row's
    std::vector<std::size_t> _rowFill;
};

}  // namespace Engine
