/*
 * Bounds a collider in world space by passing its eight local corners through the transform and
 * keeping the extremes.
 */
#include "platform/physics/BoxCollider.h"

#include <limits>

namespace Engine {

void BoxCollider::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    min = glm::vec3(std::numeric_limits<float>::max());
    max = glm::vec3(std::numeric_limits<float>::lowest());
    glm::vec3 half = size * 0.5f;
    // Bits 0, 1 and 2 of the corner number pick the side on x, y and z: corner 5 is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 local =
            center + glm::vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                               (corner & 4) ? half.z : -half.z);
        glm::vec3 world = transform()->TransformPoint(local);
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
}

}  // namespace Engine
