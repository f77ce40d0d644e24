#pragma once

#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace Engine {

// Filled shapes on an SDL renderer, in its pixel coordinates, through SDL_RenderGeometry.
// Paths are lists of points; the builders below make the ones the scene needs. Builders use
// the usual mathematical orientation (angles counter-clockwise from +x); callers that work in
// y-down pixels flip their points themselves.
class ShapePainter {
public:
    using Path = std::vector<glm::vec2>;

    explicit ShapePainter(SDL_Renderer* renderer);

    // Fills a closed path that every point of it can see from its centroid (convex shapes,
    // rounded rectangles, stars).
    void Fill(const Path& loop, Color color);
    // A strip along a path between two offsets along its normals (positive: outwards for a
    // closed path, to the right of the direction of travel for an open one): rims, outlines,
    // thick lines.
    void Band(const Path& path, bool closed, float from, float to, Color color);
    void Line(glm::vec2 a, glm::vec2 b, float width, Color color);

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
    void Emit(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    SDL_Renderer* _renderer;
};

}  // namespace Engine
