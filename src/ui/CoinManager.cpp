/*
 * Keeps a fixed pool of coins, flies them to the gold counter and changes the stored gold as each
 * one lands. A flight takes coins from the front of the idle queue, and landing puts them back at
 * its end, so the pool must be filled in Awake before the first flight. The balance is read from
 * the preferences each time and not cached here.
 */
#include "ui/CoinManager.h"

#include <cstdlib>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/services/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "ui/GameSounds.h"
#include "ui/SoundManager.h"

namespace RunTime::Managers {

using Engine::PlayerPrefs;

void CoinManager::Awake() {
    instance = this;
    // The whole pool, once: a flight never makes a coin.
    for (int i = 0; i < maxCoins; ++i) {
        Engine::SceneObject* coin = Engine::Instantiate(goldTemplate);
        coin->transform().SetParent(transform(), true);
        coin->SetActive(false);
        glm::vec3 local = coin->transform().localPosition();
        coin->transform().SetLocalPosition(glm::vec3(local.x, local.y, -1.0f));
        goldsQueue.push_back(coin);
    }
}

void CoinManager::Start() {
    // On a device without the key this stores the starting gold.
    SetGold(Gold());
    gem = PlayerPrefs::GetFloat(kGemKey, 0.0f);
}

void CoinManager::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a manager that has since taken over
    // stays registered.
    if (instance == this)
        instance = nullptr;
}

float CoinManager::Gold() const {
    return PlayerPrefs::GetFloat(kGoldKey, 0.0f);
}

void CoinManager::SetGold(float value) {
    // Until the key exists the value passed in is ignored: SetGold(5) on a fresh store writes 100,
    // and the next SetGold(105) writes 105.
    PlayerPrefs::SetFloat(kGoldKey, PlayerPrefs::HasKey(kGoldKey) ? value : kStartingGold);
}

void CoinManager::AddGolds(glm::vec3 collectedCoinPosition, int amount, int gold, float coinScale) {
    AnimateGold(collectedCoinPosition, amount, gold, coinScale);
}

void CoinManager::AnimateGold(glm::vec3 collectedCoinPosition, int amount, int gold,
                              float coinScale) {
    const Engine::Camera* camera = Engine::Camera::main();
    // The counter is an overlay-canvas element: its world position is its screen point.
    const glm::vec3 screen = goldTarget->position();
    // The coins' distance from the camera along z puts the target in their own plane. With coins
    // at z 0 and the camera at z -10 the depth is 10.
    const float depth = collectedCoinPosition.z - camera->transform()->position().z;
    goldTargetPosition = camera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, depth));
    const glm::vec3 target = goldTargetPosition;

    for (int i = 0; i < amount; ++i) {
        if (goldsQueue.empty())
            continue;  // a short pool flies fewer coins and credits only those
        Engine::SceneObject* coin = goldsQueue.front();
        // A coin in flight is out of the queue until it lands. With a pool of 10 and 8 in the air,
        // a call for 5 flies 2.
        goldsQueue.pop_front();
        Engine::Transform& t = coin->transform();
        t.SetLocalScale(glm::vec3(coinScale));
        coin->SetActive(true);
        const float r = Engine::Random::Range(-spread, spread);
        t.SetPosition(glm::vec3(collectedCoinPosition.x + r, collectedCoinPosition.y,
                                collectedCoinPosition.z));
        const float duration = Engine::Random::Range(minAnimDuration, maxAnimDuration);
        Engine::Tweens::Scale(t, glm::vec3(coinScale - 0.1f), duration);
        // The callback keeps raw pointers to the manager and the coin, so both must still exist
        // when the move completes. The amount is per coin: 5 coins with gold 10 credit 50.
        Engine::Tweens::Move(t, target, duration).SetEase(easeType).OnComplete([this, coin, gold] {
            Land(coin, gold);
        });
    }
}

void CoinManager::Land(Engine::SceneObject* coin, int gold) {
    coin->SetActive(false);
    goldsQueue.push_back(coin);
    SoundManager::Cue(GameSounds::kCoin);
    // A negative amount takes gold away but stops at zero: -50 turns 80 into 30, and 30 into 0.
    if (gold >= 0) {
        SetGold(Gold() + static_cast<float>(gold));
    } else if (Gold() >= static_cast<float>(std::abs(gold))) {
        SetGold(Gold() + static_cast<float>(gold));
    } else {
        SetGold(0.0f);
    }
    _levelGold += static_cast<float>(gold);
}

void CoinManager::RemoveCoins(int gold) {
    if (Gold() > 0.0f)
        SetGold(Gold() - static_cast<float>(gold));
}

std::string CoinManager::GetCoinIcon(CoinType coinType) const {
    // The index is not checked, so coinIcons needs its second entry before any type but GOLD is
    // asked for.
    return coinType == CoinType::GOLD ? coinIcons[0] : coinIcons[1];
}

}  // namespace RunTime::Managers
