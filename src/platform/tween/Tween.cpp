#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    if (_state)
        _state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_state)
        _state->delay = seconds;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_state)
        _state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (_state)
        _state->killed = true;
}

bool Tween::IsActive() const {
    return _state && !_state->killed && !_state->completed;
}

namespace Tweens {

namespace {
Tween Start(SceneObject* target, float duration, std::function<void()> begin,
            std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->duration = duration;
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return World::Current()->tweens().Add(std::move(state));
}

// A vector tween: reads the start value when it begins, writes the lerped value each frame.
template <typename Get, typename Set>
Tween VectorTween(Transform& transform, glm::vec3 target, float duration, Get get, Set set) {
    auto from = std::make_shared<glm::vec3>(0.0f);
    Transform* t = &transform;
    return Start(
        transform.gameObject(), duration, [from, t, get] { *from = get(*t); },
        [from, t, target, set](float e) {
            set(*t, e >= 1.0f ? target : *from + (target - *from) * e);
        });
}
}  // namespace

Tween Jump(Transform& transform, glm::vec3 target, float power, int jumps, float duration) {
    auto from = std::make_shared<glm::vec3>(0.0f);
    Transform* t = &transform;
    int count = jumps < 1 ? 1 : jumps;
    return Start(
        transform.gameObject(), duration, [from, t] { *from = t->position(); },
        [from, t, target, power, count](float e) {
            if (e >= 1.0f) {
                t->SetPosition(target);
                return;
            }
            glm::vec3 p = *from + (target - *from) * e;
            // Each jump is a parabola that rises `power` above the straight path and comes back.
            float phase = e * static_cast<float>(count);
            float u = phase - std::floor(phase);
            p.y += power * 4.0f * u * (1.0f - u);
            t->SetPosition(p);
        });
}

Tween Move(Transform& transform, glm::vec3 target, float duration) {
    return VectorTween(
        transform, target, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, glm::vec3 v) { t.SetPosition(v); });
}

Tween LocalMove(Transform& transform, glm::vec3 target, float duration) {
    return VectorTween(
        transform, target, duration, [](Transform& t) { return t.localPosition; },
        [](Transform& t, glm::vec3 v) { t.localPosition = v; });
}

Tween Scale(Transform& transform, glm::vec3 target, float duration) {
    return VectorTween(
        transform, target, duration, [](Transform& t) { return t.localScale; },
        [](Transform& t, glm::vec3 v) { t.localScale = v; });
}

Tween ScaleY(Transform& transform, float target, float duration) {
    auto from = std::make_shared<float>(0.0f);
    Transform* t = &transform;
    return Start(
        transform.gameObject(), duration, [from, t] { *from = t->localScale.y; },
        [from, t, target](float e) {
            t->localScale.y = e >= 1.0f ? target : *from + (target - *from) * e;
        });
}

Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate,
            SceneObject* link) {
    return Start(link, duration, nullptr, [from, to, onUpdate = std::move(onUpdate)](float e) {
        if (onUpdate)
            onUpdate(e >= 1.0f ? to : from + (to - from) * e);
    });
}

}  // namespace Tweens

}  // namespace Engine
