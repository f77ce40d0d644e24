#pragma once

#include "scenes/GameAssetLoader.h"
#include "scenes/SceneConfig.h"

namespace Engine {
class World;
}

namespace Zephyrtiles {

// Composes the boot scene (build index 0) and the game scene (build index 1) from the authored
// assets and the scene values, and registers both with the world.
class GameScenes {
public:
    static constexpr int kBootScene = 0;
    static constexpr int kGameScene = 1;

    static void Register(Engine::World& world, const GameAssets& assets, const SceneConfig& config);
};

}  // namespace Zephyrtiles
