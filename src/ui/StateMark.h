#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace Engine {
class SceneObject;
}

// Shows a mark (a ring, a badge) while a state holds, so that the state is told by a shape and
// not by a colour alone: the hammer's ring while hammer mode is on.
class StateMark : public Engine::Component {
public:
    std::function<bool()> shownWhile;
    Engine::SceneObject* mark = nullptr;

protected:
    void Update() override;
};
