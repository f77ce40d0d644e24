#pragma once

#include <deque>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace Zephyrtiles {

// The word-completion particles: rainbow (loot) particles that fly to the HUD and cloud particles
// that burst in place, made in batches of _maxCount of each kind on first need, handed out from
// the front and taken back at the end, never destroyed during play. The hammer's strike effect is
// copied fresh for each strike instead.
class ParticlePoolManager : public Engine::Component {
public:
    static inline ParticlePoolManager* Instance = nullptr;

    Engine::Prefab HammerParticle;

    static constexpr float kRainbowScale = 0.1f;
    static constexpr float kCloudScale = 0.125f;

    void PrepareParticles();
    Engine::SceneObject* GetRainbowParticle();
    Engine::SceneObject* GetCloudParticle();
    void BackToRainbowPool(Engine::SceneObject* particle);
    void BackToCloudPool(Engine::SceneObject* particle);

    // Read-only views for the state report and checks.
    const std::deque<Engine::SceneObject*>& IdleRainbows() const { return _particleStack; }
    const std::deque<Engine::SceneObject*>& IdleClouds() const { return _completedParticleStack; }
    int CreatedCount() const { return _createdCount; }  // of each kind

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class EffectPrefabs;  // puts the scene values on the pool

    Engine::SceneObject* Take(std::deque<Engine::SceneObject*>& stack);
    void Return(Engine::SceneObject* particle, float scale,
                std::deque<Engine::SceneObject*>& stack);

    Engine::Prefab _rainbowTemplate;
    Engine::Prefab _cloudTemplate;
    int _maxCount = 0;
    std::deque<Engine::SceneObject*> _particleStack;           // idle rainbows, oldest first
    std::deque<Engine::SceneObject*> _completedParticleStack;  // idle clouds, oldest first
    int _createdCount = 0;
};

}  // namespace Zephyrtiles
