/*
 * Draws small named pictures out of filled polygons and bands, with no image files. Draw turns the
 * centre, size and angle into a Box and picks a method by name; that method lays out its parts in
 * unit coordinates (origin at the centre, y up), and the box maps them to y-down pixels. Later
 * parts cover earlier ones, so the order of the calls is part of each picture. The painter must
 * have been given its renderer by Begin beforehand.
 */
#include "platform/sdl/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

using Path = ShapePainter::Path;

Color Tinted(Color color, Color tint) {
    // Channel by channel, alpha included: a white tint leaves the colour as it is, and a tint
    // alpha of 0.5 halves the opacity.
    return color * tint;
}

Path Rounded(glm::vec2 centre, glm::vec2 half, float radius) {
    return ShapePainter::RoundedRect(centre, half, radius);
}

// Outlines every part first and fills them after, so the parts merge into one silhouette with
// a single dark edge.
void FillWithOutline(ShapePainter& painter, const std::vector<Path>& parts, Color fill, Color edge,
                     float edgeWidth) {
    for (const Path& part : parts) {
        painter.Band(part, true, 0.0f, edgeWidth, edge);
    }
    for (const Path& part : parts) painter.Fill(part, fill);
}

}  // namespace

// Turns the point counter-clockwise while y still points up, and only then flips y for the screen.
// With side 40 and 90 degrees, (0.5, 0) turns to (0, 0.5) and lands 20 pixels above the centre.
glm::vec2 SpriteArt::Box::At(glm::vec2 unit) const {
    float a = degrees * std::numbers::pi_v<float> / 180.0f;
    glm::vec2 turned(unit.x * std::cos(a) - unit.y * std::sin(a),
                     unit.x * std::sin(a) + unit.y * std::cos(a));
    return centre + glm::vec2(turned.x, -turned.y) * side;
}

ShapePainter::Path SpriteArt::Box::Map(const Path& unitPath) const {
    Path out;
    out.reserve(unitPath.size());
    for (glm::vec2 p : unitPath) out.push_back(At(p));
    return out;
}

// Must list the same names as the branches of Draw; a new picture needs an entry in both.
bool SpriteArt::Knows(const std::string& name) {
    return name == "coin" || name == "star_blue" || name == "star_yellow" || name == "hand" ||
           name == "lock" || name == "lock_open" || name == "bin" || name == "hammer" ||
           name == "gear" || name == "tick";
}

bool SpriteArt::Draw(ShapePainter& painter, const std::string& name, glm::vec2 centre,
                     glm::vec2 size, Color tint, float degrees) {
    // The picture stays square, fitted to the shorter side: 60 x 40 gives a side of 40. Signs are
    // dropped, so a negative size does not mirror it.
    Box box{centre, std::min(std::fabs(size.x), std::fabs(size.y)), degrees};
    if (name == "coin") {
        Coin(painter, box, tint);
    } else if (name == "star_blue") {
        // Not yet earned: hollow, a blue rim round a pale centre, so that it is told from an
        // earned star by its shape as well as its colour.
        Star(painter, box, tint, {0.86f, 0.91f, 0.98f, 1.0f}, {0.20f, 0.45f, 0.85f, 1.0f});
    } else if (name == "star_yellow") {
        Star(painter, box, tint, {1.0f, 0.84f, 0.20f, 1.0f}, {0.80f, 0.52f, 0.05f, 1.0f});
    } else if (name == "hand") {
        Hand(painter, box, tint);
    } else if (name == "lock") {
        Lock(painter, box, tint);
    } else if (name == "lock_open") {
        Lock(painter, box, tint, true);
    } else if (name == "gear") {
        Gear(painter, box, tint);
    } else if (name == "tick") {
        Tick(painter, box, tint);
    } else if (name == "bin") {
        Bin(painter, box, tint);
    } else if (name == "hammer") {
        // Hammer lays the tool out upright; the extra turn leans its head to the left, from (0,
        // 0.28) to about (-0.16, 0.23).
        box.degrees += 35.0f;
        Hammer(painter, box, tint);
    } else {
        return false;
    }
    return true;
}

void SpriteArt::Coin(ShapePainter& painter, const Box& box, Color tint) {
    glm::vec2 c = box.At({0.0f, 0.0f});
    float r = box.Length(0.48f);
    painter.Fill(ShapePainter::Ellipse(c, glm::vec2(r)), Tinted({0.82f, 0.56f, 0.10f, 1.0f}, tint));
    painter.Fill(ShapePainter::Ellipse(c, glm::vec2(r * 0.78f)),
                 Tinted({1.0f, 0.80f, 0.22f, 1.0f}, tint));
    // The offsets lie on both sides of the path, so the ring is centred on 0.56 of the radius and
    // is a tenth of it wide.
    painter.Band(ShapePainter::Ellipse(c, glm::vec2(r * 0.56f)), true, -r * 0.05f, r * 0.05f,
                 Tinted({0.90f, 0.64f, 0.12f, 1.0f}, tint));
}

void SpriteArt::Star(ShapePainter& painter, const Box& box, Color tint, Color fill, Color edge) {
    // A five-point star is shorter below its centre than above: lower it to sit centred.
    Path star = box.Map(ShapePainter::Star({0.0f, -0.047f}, 0.5f, 0.23f));
    painter.Fill(star, Tinted(edge, tint));
    painter.Fill(box.Map(ShapePainter::Star({0.0f, -0.047f}, 0.42f, 0.19f)), Tinted(fill, tint));
}

// The origin is the fingertip, not the middle: the finger spans y from -0.48 to 0, so the centre
// given to Draw is the spot pointed at. The rest hangs below it, down to -1.02 at the cuff, well
// outside the box.
void SpriteArt::Hand(ShapePainter& painter, const Box& box, Color tint) {
    Color skin = Tinted({1.0f, 0.86f, 0.72f, 1.0f}, tint);
    Color edge = Tinted({0.28f, 0.18f, 0.14f, 1.0f}, tint);
    std::vector<Path> parts = {
        box.Map(Rounded({0.0f, -0.24f}, {0.09f, 0.24f}, 0.09f)),              // pointing finger
        box.Map(Rounded({0.09f, -0.66f}, {0.27f, 0.23f}, 0.11f)),             // palm
        box.Map(ShapePainter::Ellipse({0.11f, -0.44f}, {0.07f, 0.07f}, 16)),  // folded fingers
        box.Map(ShapePainter::Ellipse({0.22f, -0.46f}, {0.07f, 0.07f}, 16)),
        box.Map(ShapePainter::Ellipse({0.31f, -0.50f}, {0.06f, 0.07f}, 16)),
        box.Map(Rounded({-0.19f, -0.60f}, {0.07f, 0.14f}, 0.07f)),  // thumb
    };
    FillWithOutline(painter, parts, skin, edge, box.Length(0.035f));
    // Drawn after the hand because it has its own fill colour; its top at -0.88 just overlaps the
    // palm's end at -0.89, and its rim marks the seam.
    Path cuff = box.Map(Rounded({0.09f, -0.95f}, {0.25f, 0.07f}, 0.03f));
    painter.Band(cuff, true, 0.0f, box.Length(0.03f), edge);
    painter.Fill(cuff, Tinted({0.30f, 0.50f, 0.85f, 1.0f}, tint));
}

void SpriteArt::Lock(ShapePainter& painter, const Box& box, Color tint, bool open) {
    // Open, the shackle is lifted clear of the body: its free leg ends in the air.
    const float lift = open ? 0.16f : 0.0f;
    // The body's top is at 0.10. A closed leg starts at -0.02, hidden behind it; an open one
    // starts at 0.24, which leaves a gap of 0.14. The other leg ends at -0.02 either way.
    Path shackle = {{0.22f, open ? 0.24f : -0.02f}};
    for (glm::vec2 p : ShapePainter::Arc({0.0f, 0.12f + lift}, {0.22f, 0.25f}, 0.0f, 180.0f, 20))
        shackle.push_back(p);
    shackle.push_back({-0.22f, -0.02f});
    float w = box.Length(0.10f);
    painter.Band(box.Map(shackle), false, -w / 2.0f, w / 2.0f,
                 Tinted({0.60f, 0.63f, 0.68f, 1.0f}, tint));

    Path body = box.Map(Rounded({0.0f, -0.18f}, {0.36f, 0.28f}, 0.07f));
    painter.Fill(body, Tinted({0.95f, 0.74f, 0.22f, 1.0f}, tint));
    // Negative offsets put the rim inside the body, so its outer size stays as laid out.
    painter.Band(body, true, -box.Length(0.04f), 0.0f, Tinted({0.74f, 0.50f, 0.10f, 1.0f}, tint));
    Color hole = Tinted({0.30f, 0.20f, 0.08f, 1.0f}, tint);
    painter.Fill(box.Map(ShapePainter::Ellipse({0.0f, -0.12f}, {0.065f, 0.065f}, 16)), hole);
    // The slot's top at -0.13 lies within the round hole, so the two join into one keyhole.
    painter.Fill(box.Map({{-0.03f, -0.13f}, {0.03f, -0.13f}, {0.05f, -0.30f}, {-0.05f, -0.30f}}),
                 hole);
}

void SpriteArt::Gear(ShapePainter& painter, const Box& box, Color tint) {
    constexpr int kTeeth = 8;
    Color metal = Tinted({1.0f, 1.0f, 1.0f, 1.0f}, tint);
    for (int i = 0; i < kTeeth; ++i) {
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kTeeth;
        glm::vec2 dir(std::cos(a), std::sin(a));
        // Each tooth starts at 0.22, under the disc of radius 0.34 filled next, so no gap shows at
        // its root and 0.12 of it stands out.
        painter.Line(box.At(dir * 0.22f), box.At(dir * 0.46f), box.Length(0.16f), metal);
    }
    painter.Fill(box.Map(ShapePainter::Ellipse({0.0f, 0.0f}, {0.34f, 0.34f})), metal);
    // The hole: a fixed dark grey, of which only the tint's alpha applies.
    painter.Fill(box.Map(ShapePainter::Ellipse({0.0f, 0.0f}, {0.13f, 0.13f})),
                 Tinted({0.12f, 0.14f, 0.18f, 1.0f}, glm::vec4(glm::vec3(1.0f), tint.w)));
}

void SpriteArt::Tick(ShapePainter& painter, const Box& box, Color tint) {
    painter.Fill(box.Map(ShapePainter::Ellipse({0.0f, 0.0f}, {0.48f, 0.48f})),
                 Tinted({0.10f, 0.12f, 0.16f, 1.0f}, tint));
    Color mark = Tinted({1.0f, 1.0f, 1.0f, 1.0f}, tint);
    float w = box.Length(0.12f);
    // Both strokes meet at (-0.06, -0.18); the far end of the longer one is about 0.33 from the
    // centre, inside the disc's 0.48.
    painter.Line(box.At({-0.24f, 0.02f}), box.At({-0.06f, -0.18f}), w, mark);
    painter.Line(box.At({-0.06f, -0.18f}), box.At({0.26f, 0.20f}), w, mark);
}

void SpriteArt::Bin(ShapePainter& painter, const Box& box, Color tint) {
    Color metal = Tinted({0.56f, 0.63f, 0.70f, 1.0f}, tint);
    Color dark = Tinted({0.30f, 0.35f, 0.42f, 1.0f}, tint);
    Path handle = box.Map(Rounded({0.0f, 0.41f}, {0.12f, 0.06f}, 0.04f));
    // Only a band, never filled, so the background shows through the grip. The lid, drawn later,
    // covers its lower bar.
    painter.Band(handle, true, 0.0f, box.Length(0.05f), dark);

    Path body = box.Map({{0.33f, 0.25f}, {0.26f, -0.48f}, {-0.26f, -0.48f}, {-0.33f, 0.25f}});
    painter.Fill(body, metal);
    painter.Band(body, true, -box.Length(0.04f), 0.0f, dark);
    for (float u : {-0.13f, 0.0f, 0.13f}) {
        // The lower end is drawn in to 0.85 of `u`, so the outer grooves lean with the tapering
        // sides: 0.13 at the top becomes about 0.11.
        painter.Line(box.At({u, 0.14f}), box.At({u * 0.85f, -0.37f}), box.Length(0.05f), dark);
    }
    Path lid = box.Map(Rounded({0.0f, 0.31f}, {0.41f, 0.065f}, 0.03f));
    painter.Fill(lid, dark);
    // Smaller than the lid by 0.04 at the ends and 0.035 above and below, which leaves a dark rim.
    painter.Fill(box.Map(Rounded({0.0f, 0.31f}, {0.37f, 0.03f}, 0.02f)), metal);
}

void SpriteArt::Hammer(ShapePainter& painter, const Box& box, Color tint) {
    Color edge = Tinted({0.22f, 0.16f, 0.12f, 1.0f}, tint);
    Path handle = box.Map(Rounded({0.0f, -0.14f}, {0.065f, 0.36f}, 0.05f));
    painter.Band(handle, true, 0.0f, box.Length(0.03f), edge);
    painter.Fill(handle, Tinted({0.66f, 0.42f, 0.22f, 1.0f}, tint));

    // The handle reaches up to 0.22 and the head down to 0.16, so the head must come later to
    // cover the joint.
    Path head = box.Map(Rounded({0.0f, 0.28f}, {0.31f, 0.12f}, 0.04f));
    painter.Band(head, true, 0.0f, box.Length(0.03f), edge);
    painter.Fill(head, Tinted({0.52f, 0.56f, 0.62f, 1.0f}, tint));
    painter.Fill(box.Map(Rounded({0.0f, 0.33f}, {0.27f, 0.035f}, 0.02f)),
                 Tinted({0.75f, 0.78f, 0.82f, 1.0f}, tint));
}

}  // namespace Engine
