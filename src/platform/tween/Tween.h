#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/tween/Ease.h"

namespace Engine {

class SceneObject;
class Transform;
class TweenManager;

// Refers to one running tween; copies refer to the same one. Setters return the handle so that
// calls chain: Tweens::Move(t, p, 1).SetEase(Ease::Linear).OnComplete(...). A handle outlives its
// tween safely: once the tween has finished or been killed, and its slot perhaps reused by a new
// tween, the handle does nothing and reports it inactive.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is; its completion does not run.
    void Kill();
    bool IsActive() const;

private:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t managerSerial, std::uint32_t slot,
          std::uint32_t generation)
        : _manager(manager), _managerSerial(managerSerial), _slot(slot), _generation(generation) {}

    TweenManager* _manager = nullptr;
    std::uint32_t _managerSerial = 0;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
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
