/*
 * Plays the object's burst and starts the timed return to the pool beside it; an object without a
 * particle system still goes back after kLifetime.
 */
#include "ui/CompletedParticleHandler.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "ui/ParticlePoolManager.h"

namespace Zephyrtiles {

void CompletedParticleHandler::StartParticle() {
    if (auto* burst = gameObject()->GetComponent<Engine::ParticleSystem>())
        burst->Play();
    StartCoroutine(BackToPoolAfterBurst());
}

Engine::Routine CompletedParticleHandler::BackToPoolAfterBurst() {
    co_await Engine::WaitForSeconds{kLifetime};
    ParticlePoolManager::Instance->BackToCloudPool(gameObject());
}

}  // namespace Zephyrtiles
