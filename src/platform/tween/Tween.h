#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "platform/tween/Ease.h"

namespace Engine {

class SceneObject;
class Transform;

struct TweenState {
    SceneObject* target = nullptr;  // the tween dies with this object (may be null)
    double createdAt = 0.0;
    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::Unset;
    bool begun = false;
    bool killed = false;
    bool completed = false;
    std::function<void()> begin;             // captures the start values
    std::function<void(float eased)> apply;  // writes the value at an eased fraction
    std::function<void()> onComplete;
};

// Refers to one running tween; copies refer to the same one. Setters return the handle so that
// calls chain: Tweens::Move(t, p, 1).SetEase(Ease::Linear).OnComplete(...).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is; its completion does not run.
    void Kill();
    bool IsActive() const;

private:
    std::shared_ptr<TweenState> _state;
};

// The tweens the game uses. Each starts counting at the moment it is created; start values are
// taken when its delay has passed.
namespace Tweens {
// A jump in world space: straight to the target while rising and falling `jumps` times.
Tween Jump(Transform& transform, glm::vec3 target, float power, int jumps, float duration);
Tween Move(Transform& transform, glm::vec3 target, float duration);
Tween LocalMove(Transform& transform, glm::vec3 target, float duration);
Tween Scale(Transform& transform, glm::vec3 target, float duration);
Tween ScaleY(Transform& transform, float target, float duration);
// A float from `from` to `to`, reported to `onUpdate` every frame; dies with `link` if given.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate,
            SceneObject* link = nullptr);
}  // namespace Tweens

}  // namespace Engine
