#pragma once

#include "core/LevelSource.h"
#include "scenes/GameAssetLoader.h"
#include "scenes/SceneConfig.h"

namespace Engine {
class World;
}

namespace Zephyrtiles {

// Composes the boot scene and the game scene from the authored assets and the scene values, and
// registers both with the world under their SceneIndex build indices.
class GameScenes {
public:
    // source is the session's and outlives the world.
    static void Register(Engine::World& world, const GameAssets& assets, const SceneConfig& config,
                         LevelSource& source);
};

}  // namespace Zephyrtiles
