#pragma once

#include "data/ToolRule.h"
#include "platform/scene/Component.h"

namespace Engine {
class TextMesh;
}

namespace Zephyrtiles {

// The deal button: each press squashes the button and, at the bottom of the squash, has the board
// deal one new letter. It counts the deals per level against its allowance, keeps the count in the
// level record and sells more deals at a rising price. The touch dispatcher decides between
// pressing and buying.
class DealButtonController : public Engine::Component {
public:
    static inline DealButtonController* Instance = nullptr;

    // Shared with the check button: a press of either locks both until its animation ends.
    bool CanPress = true;
    float _animScaleSize = 1.0f;  // the button's Y scale at the bottom of the press
    float _animDuration = 0.0f;   // each half of the press
    Engine::TextMesh* CountText = nullptr;
    int TotalLetterCount = 0;  // deals allowed per level without purchase
    int ExtraLetterCount = 0;
    int ExtraLetterStartCost = 0;
    int ExtraLetterCostIncreaseFactor = 0;
    int ExtraLetterCurrentCost = 0;
    int ExtraLetterUseCount = 0;

    // The counters are kept within the rule's bounds: a value beyond them is taken at the bound.
    void SetCurrentUseCount(int totalCount, int extraLetterUseCount);
    // A purchase, after its price is paid; the purchase panel asks CanBuyMore first.
    void DecreaseUseCount();
    bool CanBuyMore() const { return ExtraLetterUseCount < Rule().MostPurchases(); }
    ToolRule Rule() const;
    int GetCurrentUseCount() const { return _currentUseCount; }
    // Counts the deal and animates; the dispatcher has already checked the lock and the deals left.
    void PressButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void IncreaseUseCount();
    void GenerateNewLetters();
    void ShowDealsLeft();

    int _currentUseCount = 0;  // deals used, less the deals bought
};

}  // namespace Zephyrtiles
