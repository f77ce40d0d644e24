/*
 * Links scene objects to points on the screen. Bounds works out an object's rectangle and Of takes
 * its middle; Hits goes the other way, sending a ray from a point to see which collider it meets
 * first. Colliders need a main camera in both directions, while a canvas rectangle needs none.
 */
#include "platform/input/TouchPoint.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

bool TouchPoint::Of(const SceneObject* object, glm::vec2& point) {
    glm::vec2 min;
    glm::vec2 max;
    // On failure the caller's point is left as it was.
    if (!Bounds(object, min, max))
        return false;
    point = (min + max) * 0.5f;
    return true;
}

bool TouchPoint::Bounds(const SceneObject* object, glm::vec2& min, glm::vec2& max) {
    if (object == nullptr)
        return false;
    // A collider takes precedence over a canvas rectangle. Without a main camera the call fails
    // and does not fall back to the rectangle.
    if (const auto* collider = object->GetComponent<BoxCollider>()) {
        const Camera* camera = Camera::main();
        if (camera == nullptr)
            return false;
        glm::vec3 low;
        glm::vec3 high;
        collider->WorldBounds(low, high);
        // The camera looks straight down, so the box's corners on screen bound it.
        const glm::vec2 a(camera->WorldToScreenPoint(low));
        const glm::vec2 b(camera->WorldToScreenPoint(high));
        min = glm::min(a, b);
        max = glm::max(a, b);
        return true;
    }
    if (const auto* rect = object->GetComponent<RectTransform>()) {
        const glm::vec2 half = rect->ScreenSize() * 0.5f;
        min = rect->ScreenCenter() - half;
        max = rect->ScreenCenter() + half;
        return true;
    }
    return false;
}

// Only colliders are tested, so an object with just a canvas rectangle is not hit even at the
// point Of gives for it.
bool TouchPoint::Hits(const SceneObject* object, glm::vec2 point) {
    const Camera* camera = Camera::main();
    if (object == nullptr || camera == nullptr)
        return false;
    RaycastHit hit;
    return Physics::Raycast(camera->ScreenPointToRay(glm::vec3(point, 0.0f)), hit) &&
           hit.collider != nullptr && hit.collider->gameObject() == object;
}

}  // namespace Engine
