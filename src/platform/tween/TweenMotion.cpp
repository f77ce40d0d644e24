/*
 * Builds the motions that drive a transform, and reads and writes the property each one animates.
 * Step calls Begin once, when the delay has passed, to take the start value; each write then
 * reaches WriteTransform with the eased fraction. The kind selects the property in both switches,
 * so the two must agree on it.
 */
#include "platform/tween/TweenMotion.h"

#include <cmath>

#include "platform/scene/Transform.h"

namespace Engine {

namespace {
glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float e) {
    // Returns `to` itself at the end, because from + (to - from) can miss it by rounding.
    return e >= 1.0f ? to : from + (to - from) * e;
}

float Lerp(float from, float to, float e) {
    return e >= 1.0f ? to : from + (to - from) * e;
}
}  // namespace

TweenMotion::TweenMotion(Kind kind, Transform& transform, glm::vec3 to) : _kind(kind) {
    // The union has no live member until one is constructed in place. The zero start value stands
    // only until Begin replaces it.
    new (&_transform) TransformValue{&transform, glm::vec3(0.0f), to, 0.0f, 1.0f};
}

TweenMotion TweenMotion::Jump(Transform& transform, glm::vec3 target, float power, int jumps) {
    TweenMotion motion(Kind::Jump, transform, target);
    motion._transform.power = power;
    // With zero jumps the phase would stay 0 and the path would never rise.
    motion._transform.jumps = static_cast<float>(jumps < 1 ? 1 : jumps);
    return motion;
}

TweenMotion TweenMotion::Move(Transform& transform, glm::vec3 target) {
    return TweenMotion(Kind::Move, transform, target);
}

TweenMotion TweenMotion::LocalMove(Transform& transform, glm::vec3 target) {
    return TweenMotion(Kind::LocalMove, transform, target);
}

TweenMotion TweenMotion::Scale(Transform& transform, glm::vec3 target) {
    return TweenMotion(Kind::Scale, transform, target);
}

TweenMotion TweenMotion::ScaleY(Transform& transform, float target) {
    return TweenMotion(Kind::ScaleY, transform, glm::vec3(target, 0.0f, 0.0f));
}

void TweenMotion::Begin() {
    TransformValue& v = _transform;
    switch (_kind) {
        case Kind::Jump:
        case Kind::Move:
            v.from = v.transform->position();
            break;
        case Kind::LocalMove:
            v.from = v.transform->localPosition();
            break;
        case Kind::Scale:
            v.from = v.transform->localScale();
            break;
        case Kind::ScaleY:
            v.from.x = v.transform->localScale().y;
            break;
        case Kind::Float:
        case Kind::None:
            break;
    }
}

void TweenMotion::WriteTransform(float e) {
    TransformValue& v = _transform;
    switch (_kind) {
        case Kind::Jump: {
            if (e >= 1.0f) {
                v.transform->SetPosition(v.to);
                break;
            }
            glm::vec3 p = v.from + (v.to - v.from) * e;
            // Each jump is a parabola that rises `power` above the straight path and comes back.
            float phase = e * v.jumps;
            // The fraction within the current jump. With power 2 and 2 jumps, e = 0.25 gives u =
            // 0.5 and a rise of 2; at e = 0.5, u is 0 and the path is touched.
            float u = phase - std::floor(phase);
            p.y += v.power * 4.0f * u * (1.0f - u);
            v.transform->SetPosition(p);
            break;
        }
        case Kind::Move:
            v.transform->SetPosition(Lerp(v.from, v.to, e));
            break;
        case Kind::LocalMove:
            v.transform->SetLocalPosition(Lerp(v.from, v.to, e));
            break;
        case Kind::Scale:
            v.transform->SetLocalScale(Lerp(v.from, v.to, e));
            break;
        case Kind::ScaleY: {
            // Read afresh on each write, so that changes made to x and z meanwhile are kept.
            const glm::vec3 scale = v.transform->localScale();
            v.transform->SetLocalScale({scale.x, Lerp(v.from.x, v.to.x, e), scale.z});
            break;
        }
        case Kind::Float:
        case Kind::None:
            break;
    }
}

void TweenMotion::Reset() {
    // Must come before _kind changes, since DropValue reads it to know whether a callback needs
    // destroying. A plain transform value then fills the union, as kind None expects.
    DropValue();
    _kind = Kind::None;
    new (&_transform) TransformValue{};
}

}  // namespace Engine
