#pragma once

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Zephyrtiles {

// The cloud particle of a completed letter: bursts in place and goes back to its pool a second
// of game time later.
class CompletedParticleHandler : public Engine::Component {
public:
    static constexpr float kLifetime = 1.0f;

    void StartParticle();

private:
    Engine::Routine BackToPoolAfterBurst();
};

}  // namespace Zephyrtiles
