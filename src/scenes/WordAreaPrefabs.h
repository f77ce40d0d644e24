#pragma once

#include "platform/scene/Prefab.h"
#include "scenes/SceneConfig.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// The word area's slot template, and the word area's objects in the game scene.
class WordAreaPrefabs {
public:
    // An empty, open slot sized to `cellSize`: its body, its letter point, its (empty) lock text
    // and its collider tagged "WordArea".
    static Engine::Prefab Slot(const SceneConfig::WordArea& wordArea, float cellSize);

    // The slots' container and the word-area manager with its scene values. The slots themselves
    // are created when the level is built. The container is made under `layer` (the screen
    // layer; null: at the root).
    static void Build(const SceneConfig& config, Engine::Transform* layer = nullptr);
};

}  // namespace Zephyrtiles
