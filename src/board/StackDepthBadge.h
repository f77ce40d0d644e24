#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Engine {
class SceneObject;
class TextMesh;
}  // namespace Engine

namespace Zephyrtiles {

class GridElementHandler;

// A small count at the top card's corner of a cell whose stack holds two cards or more, so that
// the depth of a stack shows although each card sits only a little above the one below.
class StackDepthBadge : public Engine::Component {
public:
    GridElementHandler* cell = nullptr;
    Engine::SceneObject* badge = nullptr;  // the disc, with the count as its child
    Engine::TextMesh* count = nullptr;
    glm::vec3 cornerOffset{0.30f, 0.12f, 0.33f};  // world offset from the top card's place

    static constexpr int kShownFrom = 2;

protected:
    void Update() override;

private:
    int _placedDepth = 0;  // the count shown, 0 while hidden
    glm::vec3 _placedAt{0.0f};
};

}  // namespace Zephyrtiles
