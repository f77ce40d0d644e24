#include "platform/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

SDL_Vertex Vertex(glm::vec2 p, SDL_Color color) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0.0f, 0.0f}};
}

// Consecutive points that coincide give no direction; drop them before computing normals.
ShapePainter::Path WithoutRepeats(const ShapePainter::Path& path, bool closed) {
    ShapePainter::Path out;
    for (glm::vec2 p : path) {
        if (out.empty() || glm::distance(out.back(), p) > 1e-4f)
            out.push_back(p);
    }
    if (closed && out.size() > 2 && glm::distance(out.front(), out.back()) <= 1e-4f)
        out.pop_back();
    return out;
}

float SignedArea(const ShapePainter::Path& loop) {
    float area = 0.0f;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        glm::vec2 a = loop[i];
        glm::vec2 b = loop[(i + 1) % loop.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2.0f;
}

glm::vec2 RightNormal(glm::vec2 from, glm::vec2 to) {
    glm::vec2 d = glm::normalize(to - from);
    return {d.y, -d.x};
}

}  // namespace

ShapePainter::ShapePainter(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SDL_Color ShapePainter::ToSdl(Color c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return SDL_Color{channel(c.x), channel(c.y), channel(c.z), channel(c.w)};
}

Color ShapePainter::Shade(Color c, float factor) {
    return {std::clamp(c.x * factor, 0.0f, 1.0f), std::clamp(c.y * factor, 0.0f, 1.0f),
            std::clamp(c.z * factor, 0.0f, 1.0f), c.w};
}

void ShapePainter::Emit(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty())
        return;
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void ShapePainter::Fill(const Path& loop, Color color) {
    if (loop.size() < 3 || color.w <= 0.0f)
        return;
    SDL_Color c = ToSdl(color);
    glm::vec2 centre(0.0f);
    for (glm::vec2 p : loop) centre += p;
    centre /= static_cast<float>(loop.size());

    std::vector<SDL_Vertex> vertices;
    vertices.reserve(loop.size() + 1);
    vertices.push_back(Vertex(centre, c));
    for (glm::vec2 p : loop) vertices.push_back(Vertex(p, c));
    std::vector<int> indices;
    indices.reserve(loop.size() * 3);
    int n = static_cast<int>(loop.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % n);
    }
    Emit(vertices, indices);
}

void ShapePainter::Band(const Path& rawPath, bool closed, float from, float to, Color color) {
    Path path = WithoutRepeats(rawPath, closed);
    std::size_t n = path.size();
    if (n < 2 || (closed && n < 3) || color.w <= 0.0f || from == to)
        return;
    // For a closed path "outwards" depends on its winding.
    float side = closed && SignedArea(path) < 0.0f ? -1.0f : 1.0f;

    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        glm::vec2 p = path[i];
        glm::vec2 prevNormal =
            hasPrev ? RightNormal(path[(i + n - 1) % n], p) : RightNormal(p, path[i + 1]);
        glm::vec2 nextNormal = hasNext ? RightNormal(p, path[(i + 1) % n]) : prevNormal;
        glm::vec2 normal = prevNormal + nextNormal;
        float length = glm::length(normal);
        normal = length > 1e-4f ? normal / length : nextNormal;
        // Mitre the corner, but not without bound at sharp points.
        float miter = 1.0f / std::max(glm::dot(normal, nextNormal), 0.5f);
        glm::vec2 offset = normal * miter * side;
        vertices.push_back(Vertex(p + offset * from, c));
        vertices.push_back(Vertex(p + offset * to, c));
    }
    std::vector<int> indices;
    std::size_t segments = closed ? n : n - 1;
    indices.reserve(segments * 6);
    for (std::size_t i = 0; i < segments; ++i) {
        int a = static_cast<int>(2 * i);
        int b = static_cast<int>(2 * ((i + 1) % n));
        for (int index : {a, a + 1, b + 1, a, b + 1, b}) indices.push_back(index);
    }
    Emit(vertices, indices);
}

void ShapePainter::Line(glm::vec2 a, glm::vec2 b, float width, Color color) {
    Band({a, b}, false, -width / 2.0f, width / 2.0f, color);
}

ShapePainter::Path ShapePainter::RoundedRect(glm::vec2 centre, glm::vec2 half, float radius) {
    half = glm::abs(half);
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    if (radius <= 0.0f) {
        return {centre + glm::vec2(half.x, -half.y), centre + half,
                centre + glm::vec2(-half.x, half.y), centre - half};
    }
    constexpr int kCornerSegments = 6;
    Path path;
    path.reserve(4 * (kCornerSegments + 1));
    const glm::vec2 inner = half - glm::vec2(radius);
    const glm::vec2 corners[4] = {{inner.x, -inner.y}, inner, {-inner.x, inner.y}, -inner};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.0f + 90.0f * static_cast<float>(corner);
        for (int s = 0; s <= kCornerSegments; ++s) {
            float a = (start + 90.0f * static_cast<float>(s) / kCornerSegments) * kDegrees;
            path.push_back(centre + corners[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return path;
}

ShapePainter::Path ShapePainter::Ellipse(glm::vec2 centre, glm::vec2 radii, int segments) {
    Path path = Arc(centre, radii, 0.0f, 360.0f, segments);
    path.pop_back();  // the end repeats the start
    return path;
}

ShapePainter::Path ShapePainter::PointyHexagon(glm::vec2 centre, float width) {
    float r = width / std::sqrt(3.0f);
    Path path;
    for (int i = 0; i < 6; ++i) {
        float a = (90.0f + 60.0f * static_cast<float>(i)) * kDegrees;
        path.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return path;
}

ShapePainter::Path ShapePainter::Star(glm::vec2 centre, float outerRadius, float innerRadius,
                                      int points) {
    Path path;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        float a = (90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDegrees;
        path.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return path;
}

ShapePainter::Path ShapePainter::Arc(glm::vec2 centre, glm::vec2 radii, float fromDegrees,
                                     float toDegrees, int segments) {
    Path path;
    segments = std::max(segments, 1);
    for (int s = 0; s <= segments; ++s) {
        float t = static_cast<float>(s) / static_cast<float>(segments);
        float a = (fromDegrees + (toDegrees - fromDegrees) * t) * kDegrees;
        path.push_back(centre + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    return path;
}

ShapePainter::Path ShapePainter::Moved(Path path, glm::vec2 by) {
    for (glm::vec2& p : path) p += by;
    return path;
}

}  // namespace Engine
