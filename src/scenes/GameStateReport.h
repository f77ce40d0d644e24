#pragma once

#include <nlohmann/json.hpp>

namespace Zephyrtiles {

// The whole game state as one JSON object, with fixed keys that scripts and tests rely on.
class GameStateReport {
public:
    static nlohmann::json Build();
};

}  // namespace Zephyrtiles
