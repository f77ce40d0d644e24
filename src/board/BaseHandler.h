#pragma once

#include <string>

#include "board/BaseShape.h"
#include "platform/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zephyrtiles {

// A grid cell's picture and shadow; kept for cells that draw themselves from sprites.
class BaseHandler : public Engine::Component {
public:
    BaseShape baseShape{0, 0};
    Engine::SpriteRenderer* baseSprite = nullptr;
    Engine::SpriteRenderer* shadow = nullptr;

    void SetBaseSprite(const std::string& sprite);
    void SetShadow(const std::string& sprite);
};

}  // namespace Zephyrtiles
