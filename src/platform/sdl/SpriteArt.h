#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/sdl/ShapePainter.h"

namespace Engine {

// The named pictures of the game, drawn from shapes so that no image files are needed. Each is
// drawn in its own colours multiplied by a tint (white leaves it as drawn).
class SpriteArt {
public:
    static bool Knows(const std::string& name);
    // Draws the sprite in the largest square centred in the box (renderer pixels, y down),
    // turned anticlockwise on screen by `degrees`. False, drawing nothing, when the name is not
    // known.
    static bool Draw(ShapePainter& painter, const std::string& name, glm::vec2 centre,
                     glm::vec2 size, Color tint, float degrees = 0.0f);

    // Sprite space: the unit square around the centre, y up, turned by `degrees`.
    struct Box {
        glm::vec2 centre;
        float side;
        float degrees = 0.0f;

        glm::vec2 At(glm::vec2 unit) const;
        ShapePainter::Path Map(const ShapePainter::Path& unitPath) const;
        float Length(float unit) const { return unit * side; }
    };

private:
    static void Coin(ShapePainter& painter, const Box& box, Color tint);
    static void Star(ShapePainter& painter, const Box& box, Color tint, Color fill, Color edge);
    // The fingertip is the sprite's centre, so a hand placed on a target points at it; the
    // hand hangs below.
    static void Hand(ShapePainter& painter, const Box& box, Color tint);
    // Shut, or with its shackle swung up and aside (a lock the player can open).
    static void Lock(ShapePainter& painter, const Box& box, Color tint, bool open = false);
    static void Gear(ShapePainter& painter, const Box& box, Color tint);
    static void Tick(ShapePainter& painter, const Box& box, Color tint);
    static void Bin(ShapePainter& painter, const Box& box, Color tint);
    static void Hammer(ShapePainter& painter, const Box& box, Color tint);
};

}  // namespace Engine
