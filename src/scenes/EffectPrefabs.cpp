#include "scenes/EffectPrefabs.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "ui/CoinManager.h"
#include "ui/CompletedParticleHandler.h"
#include "ui/LootParticleHandler.h"
#include "ui/ParticlePoolManager.h"

namespace Zephyrtiles {

namespace {

Engine::ParticleSystem* Burst(Engine::SceneObject* object, int count, float duration, float speed,
                              float size, glm::vec4 color) {
    auto* burst = object->AddComponent<Engine::ParticleSystem>();
    burst->count = count;
    burst->duration = duration;
    burst->speed = speed;
    burst->particleSize = size;
    burst->startColor = color;
    return burst;
}

}  // namespace

Engine::Prefab EffectPrefabs::RainbowParticle(const SceneConfig::Theme& theme) {
    return [accent = theme.accent, fill = theme.sliderFill] {
        Engine::SceneObject* particle = Engine::World::Current()->CreateObject("RainbowParticle");
        // A bright head, drawn at the pool's scale of 0.1, with a spray that follows it.
        auto* head = particle->AddComponent<Engine::MeshRenderer>();
        head->shape = Engine::MeshShape::Circle;
        head->size = glm::vec2(3.2f);
        head->material.color = accent;
        Burst(particle, 10, 0.9f, 0.9f, 0.14f, fill);
        particle->AddComponent<LootParticleHandler>();
        return particle;
    };
}

Engine::Prefab EffectPrefabs::CloudParticle(const SceneConfig::Theme& theme) {
    return [color = theme.hudText] {
        Engine::SceneObject* particle = Engine::World::Current()->CreateObject("CloudParticle");
        particle->transform().localScale = glm::vec3(0.125f);
        Burst(particle, 16, 0.8f, 1.6f, 0.22f, color);
        particle->AddComponent<CompletedParticleHandler>();
        return particle;
    };
}

// The strike's burst, copied for each strike; a copy plays from the moment it is made.
Engine::Prefab EffectPrefabs::HammerParticle(const SceneConfig::Theme& theme) {
    return [color = theme.hammerButton] {
        Engine::SceneObject* effect = Engine::World::Current()->CreateObject("HammerParticle");
        Burst(effect, 14, 0.8f, 2.4f, 0.16f, color)->Play();
        return effect;
    };
}

Engine::Prefab EffectPrefabs::GoldCoin(const SceneConfig::Check& check) {
    return [sprite = check.goldIcon, size = check.coinSize] {
        Engine::SceneObject* coin = Engine::World::Current()->CreateObject("GoldCoin");
        auto* picture = coin->AddComponent<Engine::SpriteRenderer>();
        picture->sprite = sprite;
        picture->size = glm::vec2(size);
        return coin;
    };
}

void EffectPrefabs::Build(const SceneConfig& config) {
    Engine::World* world = Engine::World::Current();
    const SceneConfig::Check& check = config.check;

    auto* particles =
        world->CreateObject("ParticlePoolManager")->AddComponent<ParticlePoolManager>();
    particles->_rainbowTemplate = RainbowParticle(config.theme);
    particles->_cloudTemplate = CloudParticle(config.theme);
    particles->HammerParticle = HammerParticle(config.theme);
    particles->_maxCount = check.particleMaxCount;

    auto* coins =
        world->CreateObject("CoinManager")->AddComponent<RunTime::Managers::CoinManager>();
    coins->goldTemplate = GoldCoin(check);
    // The HUD has one counter with a coin, the rainbows' target: the gold coins fly to it too.
    // (The HUD's Awake, which would name it, runs only once the scene is built.)
    coins->goldTarget = &world->Find("CoinTarget")->transform();
    coins->maxCoins = check.maxCoins;
    coins->minAnimDuration = check.minAnimDuration;
    coins->maxAnimDuration = check.maxAnimDuration;
    coins->easeType = check.easeType;
    coins->spread = check.spread;
    coins->coinIcons = {check.goldIcon, check.gemIcon};
}

}  // namespace Zephyrtiles
