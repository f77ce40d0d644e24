#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Engine {

// Advances every tween once a frame, in the order they were started, so that of two tweens on one
// property the later-started writes last.
class TweenManager {
public:
    Tween Add(std::shared_ptr<TweenState> state);
    void Advance();
    void KillTarget(const SceneObject* target);
    void Clear();
    std::size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Engine
