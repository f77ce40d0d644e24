#include "platform/input/TouchPoint.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

bool TouchPoint::Of(const SceneObject* object, glm::vec2& point) {
    if (object == nullptr)
        return false;
    if (const auto* collider = object->GetComponent<BoxCollider>()) {
        const Camera* camera = Camera::main();
        if (camera == nullptr)
            return false;
        glm::vec3 min;
        glm::vec3 max;
        collider->WorldBounds(min, max);
        point = glm::vec2(camera->WorldToScreenPoint((min + max) * 0.5f));
        return true;
    }
    if (const auto* rect = object->GetComponent<RectTransform>()) {
        point = rect->ScreenCenter();
        return true;
    }
    return false;
}

bool TouchPoint::Hits(const SceneObject* object, glm::vec2 point) {
    const Camera* camera = Camera::main();
    if (object == nullptr || camera == nullptr)
        return false;
    RaycastHit hit;
    return Physics::Raycast(camera->ScreenPointToRay(glm::vec3(point, 0.0f)), hit) &&
           hit.collider != nullptr && hit.collider->gameObject() == object;
}

}  // namespace Engine
