#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Zephyrtiles {

// The rainbow particle of a completed letter: plays its burst while it flies to the HUD's
// particle target and shrinks, and goes back to its pool when the flight ends.
class LootParticleHandler : public Engine::Component {
public:
    static constexpr float kFlightDuration = 1.0f;
    static constexpr float kShrinkDelay = 0.2f;

    void StartParticle();

private:
    // Still running when the flight ends; stopped then, so that a particle reused at once is not
    // shrunk by its last flight.
    Engine::Tween _shrink;
};

}  // namespace Zephyrtiles
