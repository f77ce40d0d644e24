/*
 * Keeps two queues of inactive particles, parented to this object. A getter takes the front
 * particle, detaches it and activates it, making a new batch first when its queue is empty. The
 * matching BackTo method resets the scale, reparents, deactivates and queues the particle again.
 * Between the two calls the particle is the caller's to move.
 */
#include "ui/ParticlePoolManager.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Zephyrtiles {

void ParticlePoolManager::Awake() {
    Instance = this;
}

void ParticlePoolManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

// Can be called ahead of need as well as by Take. Take reads the front of the queue right after
// it, so _maxCount has to be positive by then.
void ParticlePoolManager::PrepareParticles() {
    auto make = [this](const Engine::Prefab& prefab, std::deque<Engine::SceneObject*>& stack) {
        Engine::SceneObject* particle = Engine::Instantiate(prefab);
        particle->transform().SetParent(transform(), true);
        particle->SetActive(false);
        stack.push_back(particle);
    };
    // Both kinds grow together, whichever ran out.
    for (int i = 0; i < _maxCount; ++i) {
        make(_rainbowTemplate, _particleStack);
        make(_cloudTemplate, _completedParticleStack);
        ++_createdCount;
    }
}

Engine::SceneObject* ParticlePoolManager::Take(std::deque<Engine::SceneObject*>& stack) {
    if (stack.empty())
        PrepareParticles();
    Engine::SceneObject* particle = stack.front();
    stack.pop_front();
    particle->transform().SetParent(nullptr, true);
    return particle;
}

Engine::SceneObject* ParticlePoolManager::GetRainbowParticle() {
    Engine::SceneObject* particle = Take(_particleStack);
    // A fresh particle still has its template's scale here; one that came back through the pool
    // already has this scale.
    particle->transform().SetLocalScale(glm::vec3(kRainbowScale));
    particle->SetActive(true);
    return particle;
}

Engine::SceneObject* ParticlePoolManager::GetCloudParticle() {
    // The cloud keeps its scale: the template's on first use, the return's after.
    Engine::SceneObject* particle = Take(_completedParticleStack);
    particle->SetActive(true);
    return particle;
}

void ParticlePoolManager::Return(Engine::SceneObject* particle, float scale,
                                 std::deque<Engine::SceneObject*>& stack) {
    particle->transform().SetLocalScale(glm::vec3(scale));
    particle->transform().SetParent(transform(), true);
    particle->SetActive(false);
    // Each particle may come back only once per use: queued twice, it would be handed to two
    // callers at the same time.
    stack.push_back(particle);
}

void ParticlePoolManager::BackToRainbowPool(Engine::SceneObject* particle) {
    Return(particle, kRainbowScale, _particleStack);
}

void ParticlePoolManager::BackToCloudPool(Engine::SceneObject* particle) {
    Return(particle, kCloudScale, _completedParticleStack);
}

}  // namespace Zephyrtiles
