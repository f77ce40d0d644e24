#pragma once

#include <glm/glm.hpp>

namespace Engine {
class HeadlessDriver;
class SceneObject;
}  // namespace Engine

namespace Zephyrtiles {

// The game's own script commands: state, tap-object and press.
class GameCommands {
public:
    static void Register(Engine::HeadlessDriver& driver);

    // The screen point a player would tap to hit an object: the centre of its collider as the
    // camera shows it, or the centre of its canvas rectangle. False when it has neither.
    static bool TapPoint(Engine::SceneObject* object, glm::vec2& point);
};

}  // namespace Zephyrtiles
