#pragma once

#include <string>
#include <vector>

#include "solver/Move.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Zephyrtiles {

// The objects a player taps, in order, to carry out a move: the card and then the slot for a
// take, the hammer button and then the card for a strike, one button for a check or a deal.
// Each comes with a name that tells a person which one it is ("card T on cell 12", "slot 2").
class MoveTargets {
public:
    struct Target {
        Engine::SceneObject* object = nullptr;
        std::string name;
    };

    // Empty when the move taps nothing (none, wait) or an object it names is not there.
    static std::vector<Target> For(const Move& move);
};

}  // namespace Zephyrtiles
