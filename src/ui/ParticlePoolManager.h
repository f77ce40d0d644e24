#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace Zephyrtiles {

// The effect templates of the scene. The hammer's strike effect is copied fresh for each strike;
// the pooled word-completion particles join with the completion effects.
class ParticlePoolManager : public Engine::Component {
public:
    static inline ParticlePoolManager* Instance = nullptr;

    Engine::Prefab HammerParticle;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zephyrtiles
