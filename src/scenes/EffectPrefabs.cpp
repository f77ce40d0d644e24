#include "scenes/EffectPrefabs.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "scenes/UiFactory.h"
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
        head->SetSize(glm::vec2(3.2f));
        head->material.color = accent;
        Burst(particle, 10, 0.9f, 0.9f, 0.14f, fill);
        particle->AddComponent<LootParticleHandler>();
        return particle;
    };
}

Engine::Prefab EffectPrefabs::CloudParticle(const SceneConfig::Theme& theme) {
    return [color = theme.hudText] {
        Engine::SceneObject* particle = Engine::World::Current()->CreateObject("CloudParticle");
        particle->transform().SetLocalScale(glm::vec3(0.125f));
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

// A canvas of its own above the HUD, which the finish raises to 100, so that the pieces fall over
// the board and then over the win panel too. One burst a colour, spread along the top of the
// screen (reference units); each plays once, from the moment the copy is made, and then draws
// nothing more.
Engine::Prefab EffectPrefabs::Confetti() {
    return [] {
        struct Emitter {
            glm::vec2 at;
            int count;
            float speed;
            glm::vec4 color;
        };
        static constexpr Emitter kEmitters[] = {
            {{-380.0f, 700.0f}, 38, 330.0f, {0.96f, 0.33f, 0.36f, 1.0f}},
            {{-190.0f, 780.0f}, 34, 280.0f, {1.00f, 0.82f, 0.22f, 1.0f}},
            {{0.0f, 720.0f}, 42, 380.0f, {0.35f, 0.82f, 0.47f, 1.0f}},
            {{190.0f, 780.0f}, 36, 300.0f, {0.33f, 0.64f, 1.00f, 1.0f}},
            {{380.0f, 700.0f}, 40, 350.0f, {0.95f, 0.45f, 0.86f, 1.0f}},
        };
        Engine::SceneObject* confetti = Engine::World::Current()->CreateObject("Confetti");
        confetti->AddComponent<Engine::Canvas>()->sortingOrder = kConfettiSortingOrder;
        for (const Emitter& e : kEmitters) {
            Engine::SceneObject* piece =
                UiFactory::Element("ConfettiBurst", &confetti->transform(), e.at, {0, 0});
            Engine::ParticleSystem* burst = Burst(piece, e.count, 5.0f, e.speed, 30.0f, e.color);
            burst->gravity = 150.0f;
            burst->Play();
        }
        return confetti;
    };
}

void EffectPrefabs::Build(const SceneConfig& config, Engine::Transform* layer) {
    Engine::World* world = Engine::World::Current();
    const SceneConfig::Check& check = config.check;

    auto* particles =
        world->CreateObject("ParticlePoolManager")->AddComponent<ParticlePoolManager>();
    particles->_rainbowTemplate = RainbowParticle(config.theme);
    particles->_cloudTemplate = CloudParticle(config.theme);
    particles->HammerParticle = HammerParticle(config.theme);
    particles->_maxCount = check.particleMaxCount;

    auto* coins =
        world->CreateObject("CoinManager", layer)->AddComponent<RunTime::Managers::CoinManager>();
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
