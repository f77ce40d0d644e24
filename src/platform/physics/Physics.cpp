/*
 * Finds the nearest collider along a ray by testing the world box of each one the current world
 * tracks. Raycast skips disabled and inactive ones, IntersectBox gives the entry distance, and the
 * smallest is kept in the hit. RaycastHit's accessors go through its collider pointer, so call
 * them only after a Raycast that returned true.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/World.h"

namespace Engine {

SceneObject* RaycastHit::gameObject() const {
    return collider->gameObject();
}
Transform* RaycastHit::transform() const {
    return collider->transform();
}
const std::string& RaycastHit::tag() const {
    return collider->tag();
}

namespace {
// Slab test of a ray against an axis-aligned box; the entry distance, or false.
bool IntersectBox(const Ray& ray, glm::vec3 min, glm::vec3 max, float& distance) {
    // Starting at 0 rules out boxes behind the origin and gives distance 0 when the ray starts
    // inside one.
    float tNear = 0.0f;
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis];
        float d = ray.direction[axis];
        // A ray parallel to this slab never crosses its faces, so it misses if it starts outside
        // and otherwise sets no limit; dividing by d would be meaningless.
        if (std::fabs(d) < 1e-8f) {
            if (o < min[axis] || o > max[axis])
                return false;
            continue;
        }
        float t1 = (min[axis] - o) / d;
        float t2 = (max[axis] - o) / d;
        // A negative direction meets the max face first: from y 10 going down to a box over 0 to
        // 1, t1 is 10 and t2 is 9, so they swap.
        if (t1 > t2)
            std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar)
            return false;
    }
    distance = tNear;
    return true;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    World* world = World::Current();
    if (world == nullptr)
        return false;
    bool found = false;
    for (BoxCollider* collider : world->Tracked<BoxCollider>()) {
        if (!collider->enabled() || !collider->gameObject()->activeInHierarchy())
            continue;
        glm::vec3 min;
        glm::vec3 max;
        collider->WorldBounds(min, max);
        float distance = 0.0f;
        if (!IntersectBox(ray, min, max, distance) || distance > maxDistance)
            continue;
        // The found test keeps a distance left in the caller's hit from counting. On a tie the
        // collider earlier in the list stays.
        if (!found || distance < hit.distance) {
            found = true;
            hit.collider = collider;
            hit.distance = distance;
            hit.point = ray.origin + ray.direction * distance;
        }
    }
    return found;
}

}  // namespace Engine
