#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Engine {
class HeadlessDriver;
class SceneObject;
}  // namespace Engine

namespace Zephyrtiles {

// The game's own script commands: state, tap-object, tap-card, tap-slot and press. Every tap goes
// through the input queue, so the game takes it as it takes a finger.
class GameCommands {
public:
    static void Register(Engine::HeadlessDriver& driver);

    // The touchable top card showing the letter, first in board order; null when none.
    static Engine::SceneObject* FindCard(const std::string& letter);
    // The word-area slot with this index; null when there is none.
    static Engine::SceneObject* FindSlot(long index);

    // The screen point a player would tap to hit an object: the centre of its collider as the
    // camera shows it, or the centre of its canvas rectangle. False when it has neither.
    static bool TapPoint(Engine::SceneObject* object, glm::vec2& point);
};

}  // namespace Zephyrtiles
