#pragma once

namespace Engine {
class HeadlessDriver;
}

namespace Zephyrtiles {

// The game's own script commands: state, tap-object and press.
class GameCommands {
public:
    static void Register(Engine::HeadlessDriver& driver);
};

}  // namespace Zephyrtiles
