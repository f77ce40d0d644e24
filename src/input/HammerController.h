#pragma once

#include "data/ToolRule.h"
#include "platform/scene/Component.h"

namespace Engine {
class TextMesh;
}

namespace Zephyrtiles {

// The hammer button: counts the hammer's uses per level against its allowance, keeps the count in
// the level record, sells more uses at a rising price and stays pressed down while hammer mode is
// on. The touch dispatcher owns the mode and decides between striking, toggling and buying.
class HammerController : public Engine::Component {
public:
    static inline HammerController* Instance = nullptr;

    float _animScaleSize = 1.0f;  // Y scale of the button part while hammer mode is on
    float _animDuration = 0.0f;
    Engine::SceneObject* ButtonMesh = nullptr;
    Engine::TextMesh* CountText = nullptr;
    int TotalHammerCount = 0;
    int ExtraHammerCount = 0;
    int ExtraHammerStartCost = 0;
    int ExtraHammerCostIncreaseFactor = 0;
    int ExtraHammerCurrentCost = 0;

    // The counters are kept within the rule's bounds: a value beyond them is taken at the bound.
    void SetCurrentUseCount(int totalCount, int extraHammerUseCount);
    // A purchase, after its price is paid; the purchase panel asks CanBuyMore first.
    void DecreaseUseCount();
    void IncreaseUseCount();
    bool CanBuyMore() const { return ExtraHammerUseCount < Rule().MostPurchases(); }
    ToolRule Rule() const;
    int GetCurrentUseCount() const { return _currentUseCount; }
    void PressButtonDown();
    void PressButtonUp();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowUsesLeft();

    int _currentUseCount = 0;  // uses made, less the uses bought
    int ExtraHammerUseCount = 0;
};

}  // namespace Zephyrtiles
