#include "platform/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Consecutive points that coincide give no direction; drop them before computing normals.
void WithoutRepeats(const ShapePainter::Path& path, bool closed, ShapePainter::Path& out) {
    out.clear();
    for (glm::vec2 p : path) {
        if (out.empty() || glm::distance(out.back(), p) > 1e-4f)
            out.push_back(p);
    }
    if (closed && out.size() > 2 && glm::distance(out.front(), out.back()) <= 1e-4f)
        out.pop_back();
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

// A whole pixel index for a coordinate already clamped to the surface.
int PixelIndex(float clamped) {
    return static_cast<int>(std::ceil(clamped));
}

// Sixteen bytes a store where the processor has them: a plain loop is not vectorised at -O2.
void FillRow(Uint32* row, int count, Uint32 pixel) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; x + 4 <= count; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
#endif
    for (; x < count; ++x) row[x] = pixel;
}

// Source over destination for a row of ARGB8888 pixels, rounded:
// colour (s * a + d * (255 - a)) / 255, alpha a + d * (255 - a) / 255. Two channels are worked
// at once, in the two halves of a word (alpha with green, red with blue).
void BlendRow(Uint32* row, int count, SDL_Color c) {
    const Uint32 keep = 255u - c.a;
    const Uint32 sourceAg = (Uint32{255} * c.a) << 16 | Uint32{c.g} * c.a;
    const Uint32 sourceRb = (Uint32{c.r} * c.a) << 16 | Uint32{c.b} * c.a;
    // x / 255 rounded, in each 16-bit half (each at most 255 * 255).
    auto divide = [](Uint32 x) {
        x += 0x00800080u;
        return ((x + (x >> 8 & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    for (int x = 0; x < count; ++x) {
        const Uint32 d = row[x];
        const Uint32 ag = divide((d >> 8 & 0x00FF00FFu) * keep + sourceAg);
        const Uint32 rb = divide((d & 0x00FF00FFu) * keep + sourceRb);
        row[x] = ag << 8 | rb;
    }
}

}  // namespace

void ShapePainter::Begin(SDL_Renderer* renderer, SDL_Surface* target) {
    _renderer = renderer;
    _target =
        target != nullptr && target->format->format == SDL_PIXELFORMAT_ARGB8888 ? target : nullptr;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (SDL_GetRendererOutputSize(_renderer, &_width, &_height) != 0)
        _width = _height = 0;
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

void ShapePainter::Fill(const Path& loop, Color color) {
    if (loop.size() < 3 || color.w <= 0.0f)
        return;
    _spans.clear();
    AddPolygon(loop.data(), loop.size());
    FillSpans(color);
}

void ShapePainter::Band(const Path& rawPath, bool closed, float from, float to, Color color) {
    Path& path = _path;
    WithoutRepeats(rawPath, closed, path);
    std::size_t n = path.size();
    if (n < 2 || (closed && n < 3) || color.w <= 0.0f || from == to)
        return;
    // For a closed path "outwards" depends on its winding.
    float side = closed && SignedArea(path) < 0.0f ? -1.0f : 1.0f;

    // Each point's two ends across the band; the band is the quadrilaterals between
    // neighbouring points, which share their edges and so cover no pixel twice.
    _ends.clear();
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
        _ends.push_back(p + offset * from);
        _ends.push_back(p + offset * to);
    }
    _spans.clear();
    std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        std::size_t j = (i + 1) % n;
        const glm::vec2 quad[4] = {_ends[2 * i], _ends[2 * i + 1], _ends[2 * j + 1], _ends[2 * j]};
        AddPolygon(quad, 4);
    }
    FillSpans(color);
}

// The pixels of a closed polygon, even-odd, as horizontal spans clipped to the output. Its
// corners are first moved to whole pixels (up and to the left, as SDL's geometry does), then a
// pixel is in when its centre is; two polygons that share an edge share none of its pixels. Each
// edge is walked over the rows it crosses only, so a polygon costs its edges plus its rows.
void ShapePainter::AddPolygon(const glm::vec2* points, std::size_t size) {
    _corners.resize(size);
    float top = std::numeric_limits<float>::infinity();
    float bottom = -top;
    for (std::size_t i = 0; i < size; ++i) {
        const glm::vec2 p = glm::floor(points[i]);
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        _corners[i] = p;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int firstRow = static_cast<int>(std::clamp(top, 0.0f, static_cast<float>(_height)));
    const int endRow = static_cast<int>(std::clamp(bottom, 0.0f, static_cast<float>(_height)));
    if (endRow <= firstRow)
        return;
    const auto rows = static_cast<std::size_t>(endRow - firstRow);

    // Calls visit(row, x) for each row an edge crosses (a row is crossed where its pixels'
    // centre line is, the edge's lower end left out) and where it crosses it.
    auto eachCrossing = [&](auto&& visit) {
        for (std::size_t i = 0; i < size; ++i) {
            glm::vec2 a = _corners[i];
            glm::vec2 b = _corners[i + 1 < size ? i + 1 : 0];
            if (a.y > b.y)
                std::swap(a, b);
            const int from = static_cast<int>(
                std::clamp(a.y, static_cast<float>(firstRow), static_cast<float>(endRow)));
            const int to = static_cast<int>(
                std::clamp(b.y, static_cast<float>(firstRow), static_cast<float>(endRow)));
            if (to <= from)
                continue;
            const float slope = (b.x - a.x) / (b.y - a.y);
            for (int row = from; row < to; ++row)
                visit(static_cast<std::size_t>(row - firstRow),
                      a.x + (static_cast<float>(row) + 0.5f - a.y) * slope);
        }
    };

    if (CrossesEachRowAtMostTwice(size)) {
        // Convex shapes, bands' quadrilaterals: each row's span runs from its leftmost crossing
        // to its rightmost.
        _crossings.resize(2 * rows);
        for (std::size_t r = 0; r < rows; ++r) {
            _crossings[2 * r] = std::numeric_limits<float>::infinity();
            _crossings[2 * r + 1] = -std::numeric_limits<float>::infinity();
        }
        eachCrossing([this](std::size_t r, float x) {
            _crossings[2 * r] = std::min(_crossings[2 * r], x);
            _crossings[2 * r + 1] = std::max(_crossings[2 * r + 1], x);
        });
        _rowStarts.resize(rows + 1);
        for (std::size_t r = 0; r <= rows; ++r) _rowStarts[r] = 2 * r;
    } else {
        // Any other polygon: each row's crossings in order, paired from the left.
        _rowStarts.assign(rows + 1, 0);
        eachCrossing([this](std::size_t r, float) { ++_rowStarts[r + 1]; });
        for (std::size_t r = 0; r < rows; ++r) _rowStarts[r + 1] += _rowStarts[r];
        _crossings.resize(_rowStarts[rows]);
        _rowFill.assign(_rowStarts.begin(), _rowStarts.end() - 1);
        eachCrossing([this](std::size_t r, float x) { _crossings[_rowFill[r]++] = x; });
        for (std::size_t r = 0; r < rows; ++r)
            std::sort(_crossings.begin() + static_cast<std::ptrdiff_t>(_rowStarts[r]),
                      _crossings.begin() + static_cast<std::ptrdiff_t>(_rowStarts[r + 1]));
    }
    AddRowSpans(firstRow, rows);
}

// A closed polygon whose edges turn between going down and going up at most twice is crossed by
// each row no more than twice.
bool ShapePainter::CrossesEachRowAtMostTwice(std::size_t size) const {
    int turns = 0;
    int first = 0;
    int last = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const float dy = _corners[i + 1 < size ? i + 1 : 0].y - _corners[i].y;
        if (dy == 0.0f)
            continue;
        const int direction = dy > 0.0f ? 1 : -1;
        if (first == 0)
            first = direction;
        else if (direction != last)
            ++turns;
        last = direction;
    }
    if (last != first)
        ++turns;
    return turns <= 2;
}

// Spans between each row's crossings taken in pairs. Spans that repeat the row above lengthen
// that row's rectangles instead.
void ShapePainter::AddRowSpans(int firstRow, std::size_t rows) {
    const float columnLimit = static_cast<float>(_width);
    std::size_t rowStart = _spans.size();  // the spans of the row above
    std::size_t rowCount = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        const int row = firstRow + static_cast<int>(r);
        const float* xs = _crossings.data() + _rowStarts[r];
        const std::size_t n = _rowStarts[r + 1] - _rowStarts[r];
        const std::size_t before = _spans.size();
        for (std::size_t i = 0; i + 1 < n; i += 2) {
            if (!(xs[i] <= xs[i + 1]))
                continue;  // a row the polygon does not reach
            const int left = PixelIndex(std::clamp(xs[i] - 0.5f, 0.0f, columnLimit));
            const int right = PixelIndex(std::clamp(xs[i + 1] - 0.5f, 0.0f, columnLimit));
            if (right > left)
                _spans.push_back(SDL_Rect{left, row, right - left, 1});
        }
        const std::size_t count = _spans.size() - before;
        bool same = count == rowCount && count > 0;
        for (std::size_t k = 0; same && k < count; ++k) {
            const SDL_Rect& above = _spans[rowStart + k];
            const SDL_Rect& here = _spans[before + k];
            same = above.x == here.x && above.w == here.w && above.y + above.h == row;
        }
        if (same) {
            for (std::size_t k = 0; k < count; ++k) ++_spans[rowStart + k].h;
            _spans.resize(before);
        } else {
            rowStart = before;
            rowCount = count;
        }
    }
}

void ShapePainter::FillSpans(Color color) {
    if (_spans.empty())
        return;
    SDL_Color c = ToSdl(color);
    if (_target != nullptr) {
        WriteSpans(c);
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(_renderer, _spans.data(), static_cast<int>(_spans.size()));
}

// Straight into the target's pixels, with ordinary stores: SDL's own fill streams past the cache,
// and the next shape drawn over these pixels would read them back from memory.
void ShapePainter::WriteSpans(SDL_Color c) {
    SDL_RenderFlush(_renderer);  // whatever SDL still holds is drawn first
    SDL_Rect clip{0, 0, std::min(_width, _target->w), std::min(_height, _target->h)};
    if (SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(_renderer, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip))
            return;
    }
    const Uint32 pixel = SDL_MapRGBA(_target->format, c.r, c.g, c.b, c.a);
    for (const SDL_Rect& span : _spans) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&span, &clip, &r))
            continue;
        for (int y = r.y; y < r.y + r.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_target->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * _target->pitch) +
                        r.x;
            if (c.a == 255)
                FillRow(row, r.w, pixel);
            else
                BlendRow(row, r.w, c);
        }
    }
}

void ShapePainter::Clear(Color color) {
    color.w = 1.0f;
    _spans.assign(1, SDL_Rect{0, 0, _width, _height});
    FillSpans(color);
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
