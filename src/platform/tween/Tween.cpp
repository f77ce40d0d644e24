/*
 * Connects tween handles to the pool that holds the tweens. Every handle method first asks
 * TweenManager::Resolve for the manager, and goes on to the slot only if the handle still matches
 * it. The Tweens functions build a TweenMotion and add it to the current world's manager, so a
 * world must exist when they are called.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    if (TweenManager* manager = TweenManager::Resolve(*this))
        manager->MotionAt(_slot).SetEase(ease);
    return *this;
}

// Counted from the tween's creation, not from this call: created at 2.0 with a delay of 0.5, it
// begins at 2.5. A second call replaces the first.
Tween& Tween::SetDelay(float seconds) {
    if (TweenManager* manager = TweenManager::Resolve(*this))
        manager->MotionAt(_slot).SetDelay(seconds);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenManager* manager = TweenManager::Resolve(*this))
        manager->SlotAt(_slot).onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (TweenManager* manager = TweenManager::Resolve(*this)) {
        manager->MotionAt(_slot).Kill();
        // The slot is not freed here, since a frame may be walking the list; the flag makes
        // Advance release it afterwards.
        manager->_anyEnded = true;
    }
}

bool Tween::IsActive() const {
    const TweenManager* manager = TweenManager::Resolve(*this);
    // A killed tween keeps its slot until the next release, so resolving alone does not prove it
    // active.
    return manager != nullptr && !manager->MotionAt(_slot).Ended();
}

namespace Tweens {

namespace {
Tween Start(const SceneObject* target, float duration, TweenMotion&& motion) {
    return World::Current()->tweens().Add(target, duration, std::move(motion));
}
}  // namespace

Tween Jump(Transform& transform, glm::vec3 target, float power, int jumps, float duration) {
    return Start(transform.gameObject(), duration,
                 TweenMotion::Jump(transform, target, power, jumps));
}

Tween Move(Transform& transform, glm::vec3 target, float duration) {
    return Start(transform.gameObject(), duration, TweenMotion::Move(transform, target));
}

Tween LocalMove(Transform& transform, glm::vec3 target, float duration) {
    return Start(transform.gameObject(), duration, TweenMotion::LocalMove(transform, target));
}

Tween Scale(Transform& transform, glm::vec3 target, float duration) {
    return Start(transform.gameObject(), duration, TweenMotion::Scale(transform, target));
}

Tween ScaleY(Transform& transform, float target, float duration) {
    return Start(transform.gameObject(), duration, TweenMotion::ScaleY(transform, target));
}

Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate,
            SceneObject* link) {
    return Start(link, duration, TweenMotion::Float(from, to, std::move(onUpdate)));
}

}  // namespace Tweens

}  // namespace Engine
