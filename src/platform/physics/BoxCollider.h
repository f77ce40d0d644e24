#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Engine {

// A box touch target, in the object's local space. Enabled is the component's enabled flag.
class BoxCollider : public Component {
public:
    using TrackedAs = BoxCollider;  // the world keeps a list of colliders for raycasts

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // The world-space box that holds the transformed local box.
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;
};

}  // namespace Engine
