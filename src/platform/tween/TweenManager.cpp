#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Engine {

namespace {
constexpr double kTimeEpsilon = 1e-7;
}

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
    state->createdAt = Time::time;
    _tweens.push_back(state);
    return Tween(std::move(state));
}

void TweenManager::Advance() {
    // Completion callbacks may start new tweens: those wait for the next frame.
    std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto state = _tweens[i];
        if (state->killed || state->completed)
            continue;
        double elapsed = Time::time - state->createdAt - static_cast<double>(state->delay);
        if (elapsed + kTimeEpsilon < 0.0)
            continue;
        if (!state->begun) {
            state->begun = true;
            if (state->begin)
                state->begin();
        }
        bool done = state->duration <= 0.0f ||
                    elapsed + kTimeEpsilon >= static_cast<double>(state->duration);
        float t = done ? 1.0f : static_cast<float>(elapsed / static_cast<double>(state->duration));
        if (state->apply)
            state->apply(done ? 1.0f : Evaluate(state->ease, t));
        if (done) {
            state->completed = true;
            if (state->onComplete)
                state->onComplete();
        }
    }
    std::erase_if(_tweens, [](const auto& s) { return s->killed || s->completed; });
}

void TweenManager::KillTarget(const SceneObject* target) {
    for (auto& state : _tweens) {
        if (state->target == target)
            state->killed = true;
    }
}

void TweenManager::Clear() {
    for (auto& state : _tweens) state->killed = true;
    _tweens.clear();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const auto& s) { return !s->killed && !s->completed; }));
}

}  // namespace Engine
