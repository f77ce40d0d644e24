#include "ui/LootParticleHandler.h"

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "ui/CanvasController.h"
#include "ui/ParticlePoolManager.h"

namespace Zephyrtiles {

void LootParticleHandler::StartParticle() {
    if (auto* burst = gameObject()->GetComponent<Engine::ParticleSystem>())
        burst->Play();
    const Engine::Camera* camera = Engine::Camera::main();
    // The target is an overlay-canvas element: its world position is its screen point.
    const glm::vec3 screen = CanvasController::instance->ParticleTarget->position();
    const float depth = transform()->position().z - camera->transform()->position().z;
    const glm::vec3 target = camera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, depth));

    _shrink.Kill();
    Engine::SceneObject* particle = gameObject();
    // No ease is chosen, so the tweening default applies to both.
    Engine::Tweens::Move(*transform(), target, kFlightDuration).OnComplete([this, particle] {
        _shrink.Kill();
        ParticlePoolManager::Instance->BackToRainbowPool(particle);
    });
    _shrink = Engine::Tweens::Scale(*transform(), glm::vec3(0.0f), kFlightDuration)
                  .SetDelay(kShrinkDelay);
}

}  // namespace Zephyrtiles
