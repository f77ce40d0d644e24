#pragma once

#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/tween/Ease.h"
#include "ui/CoinType.h"

namespace RunTime::Managers {

// Flies gold coins from a point of the world to the gold counter and credits the stored gold
// ("Gold") as each lands. The coins are made once, at creation, and reused first in, first out;
// a flight that finds no idle coin skips it rather than make one. The gem counterpart is left
// out: nothing fills or shows it.
class CoinManager : public Engine::Component {
public:
    static inline CoinManager* instance = nullptr;

    static inline const std::string kGoldKey = "Gold";
    static inline const std::string kGemKey = "Gem";
    // What the first write of the gold store holds, whatever is written.
    static constexpr float kStartingGold = 100.0f;

    Engine::Prefab goldTemplate;
    Engine::Transform* goldTarget = nullptr;  // a canvas element: its position is a screen point
    int maxCoins = 0;
    std::deque<Engine::SceneObject*> goldsQueue;  // idle coins, the front flies first
    float minAnimDuration = 0.0f;
    float maxAnimDuration = 0.0f;
    Engine::Ease easeType = Engine::Ease::Unset;
    float spread = 0.0f;
    std::vector<std::string> coinIcons;  // sprites by coin type: gold, then every other
    glm::vec3 goldTargetPosition{0.0f};

    float Gold() const;
    void SetGold(float value);
    float LevelGold() const { return _levelGold; }
    void SetLevelGold(float value) { _levelGold = value; }

    void AddGolds(glm::vec3 collectedCoinPosition, int amount, int gold, float coinScale);
    void RemoveCoins(int gold);
    std::string GetCoinIcon(CoinType coinType) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AnimateGold(glm::vec3 collectedCoinPosition, int amount, int gold, float coinScale);
    void Land(Engine::SceneObject* coin, int gold);

    float _levelGold = 0.0f;
    float gem = 0.0f;  // read at start and not used further
};

}  // namespace RunTime::Managers
