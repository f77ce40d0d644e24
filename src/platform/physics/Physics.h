#pragma once

#include <limits>
#include <string>

#include "platform/physics/Ray.h"

namespace Engine {

class BoxCollider;
class SceneObject;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;

    SceneObject* gameObject() const;
    Transform* transform() const;
    const std::string& tag() const;
};

class Physics {
public:
    // The nearest hit among the enabled colliders of active objects.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace Engine
