#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

// A named picture (coin, star, hand, lock, bin, hammer ...) that the backend draws from shapes.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    glm::vec2 size{1.0f};
    Color color{1.0f};
};

}  // namespace Engine
