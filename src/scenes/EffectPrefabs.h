#pragma once

#include "platform/scene/Prefab.h"
#include "scenes/SceneConfig.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// The effect templates (the completion particles, the gold coin, the hammer strike and the win's
// confetti) and the managers that pool and fly them, with their scene values.
class EffectPrefabs {
public:
    static Engine::Prefab RainbowParticle(const SceneConfig::Theme& theme);
    static Engine::Prefab CloudParticle(const SceneConfig::Theme& theme);
    static Engine::Prefab HammerParticle(const SceneConfig::Theme& theme);
    static Engine::Prefab GoldCoin(const SceneConfig::Check& check);
    // The win's confetti: bursts of several colours from the top of the screen that fall over
    // everything, once.
    static Engine::Prefab Confetti();
    static constexpr int kConfettiSortingOrder = 110;

    // The particle pool and the coin manager; the HUD must be built, the coins fly to its counter.
    // The coin manager is made under `layer` (the screen layer; null: at the root), so that its
    // coins fly at the size they are given on the screen, whatever the board's framing.
    static void Build(const SceneConfig& config, Engine::Transform* layer = nullptr);
};

}  // namespace Zephyrtiles
