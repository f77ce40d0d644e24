#pragma once

#include "input/ToolUseCounter.h"

namespace Zephyrtiles {

// The hammer button: counts the hammer's uses per level against its allowance, keeps the count in
// the level record, sells more uses at a rising price and stays pressed down while hammer mode is
// on. The touch dispatcher owns the mode and decides between striking, toggling and buying.
class HammerController : public ToolUseCounter {
public:
    static inline HammerController* Instance = nullptr;

    float _animScaleSize = 1.0f;  // Y scale of the button part while hammer mode is on
    float _animDuration = 0.0f;
    Engine::SceneObject* ButtonMesh = nullptr;
    int TotalHammerCount = 0;
    int ExtraHammerCount = 0;
    int ExtraHammerStartCost = 0;
    int ExtraHammerCostIncreaseFactor = 0;

    HammerController();
    // The dispatcher counts a use after a strike.
    using ToolUseCounter::IncreaseUseCount;
    ToolRule Rule() const override;
    int ExtraHammerCurrentCost() const { return CurrentCost(); }
    void PressButtonDown();
    void PressButtonUp();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zephyrtiles
