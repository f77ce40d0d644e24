#pragma once

#include <glm/glm.hpp>

namespace Engine {

class SceneObject;

// Where a finger goes to touch an object, and whether a touch there lands on it.
class TouchPoint {
public:
    // The screen point a player would tap to hit the object: the centre of its collider as the
    // main camera shows it, or the centre of its canvas rectangle. False when it has neither.
    static bool Of(const SceneObject* object, glm::vec2& point);
    // Whether a touch at the screen point reaches the object first: the nearest collider under
    // it is the object's.
    static bool Hits(const SceneObject* object, glm::vec2 point);
    // The screen rectangle the object takes: its collider's box as the main camera shows it, or
    // its canvas rectangle. False when it has neither.
    static bool Bounds(const SceneObject* object, glm::vec2& min, glm::vec2& max);
};

}  // namespace Engine
