#pragma once

#include "input/ToolUseCounter.h"

namespace Zephyrtiles {

// The deal button: each press squashes the button and, at the bottom of the squash, has the board
// deal one new letter. It counts the deals per level against its allowance, keeps the count in the
// level record and sells more deals at a rising price. The touch dispatcher decides between
// pressing and buying.
class DealButtonController : public ToolUseCounter {
public:
    static inline DealButtonController* Instance = nullptr;

    // Shared with the check button: a press of either locks both until its animation ends.
    bool CanPress = true;
    float _animScaleSize = 1.0f;  // the button's Y scale at the bottom of the press
    float _animDuration = 0.0f;   // each half of the press
    int TotalLetterCount = 0;     // deals allowed per level without purchase
    int ExtraLetterCount = 0;
    int ExtraLetterStartCost = 0;
    int ExtraLetterCostIncreaseFactor = 0;

    DealButtonController();
    ToolRule Rule() const override;
    int ExtraLetterCurrentCost() const { return CurrentCost(); }
    // Counts the deal and animates; the dispatcher has already checked the lock and the deals left.
    void PressButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GenerateNewLetters();
};

}  // namespace Zephyrtiles
