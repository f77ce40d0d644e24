#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace Engine {

// A named picture (coin, star, hand, lock, bin, hammer ...) that the backend draws from shapes.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() : Drawable(Kind::Sprite) {}

    std::string sprite;
    glm::vec2 size{1.0f};
    Color color{1.0f};
};

}  // namespace Engine
