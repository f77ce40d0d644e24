#include "input/HammerController.h"

#include <algorithm>
#include <string>

#include "core/LevelManager.h"
#include "input/InteractionController.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tween.h"

namespace Zephyrtiles {

namespace {
LevelDatas& Record() {
    return LevelManager::instance->currentLevel->LevelDatas;
}
}  // namespace

void HammerController::Awake() {
    Instance = this;
    // No use is left until the level restores the counter from its record.
    _currentUseCount = TotalHammerCount;
}

void HammerController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

ToolRule HammerController::Rule() const {
    return {TotalHammerCount, ExtraHammerCount, ExtraHammerStartCost,
            ExtraHammerCostIncreaseFactor};
}

void HammerController::SetCurrentUseCount(int totalCount, int extraHammerUseCount) {
    const ToolRule rule = Rule();
    ExtraHammerUseCount = std::clamp(extraHammerUseCount, 0, rule.MostPurchases());
    _currentUseCount =
        std::clamp(totalCount, rule.FewestUses(ExtraHammerUseCount), rule.MostUses());
    ShowUsesLeft();
    ExtraHammerCurrentCost = rule.Price(ExtraHammerUseCount);
    Record().HammerCurrentUseCount = _currentUseCount;
    Record().ExtraHammerUseCount = ExtraHammerUseCount;
}

void HammerController::DecreaseUseCount() {
    if (!CanBuyMore())
        return;
    ExtraHammerUseCount += 1;
    _currentUseCount -= ExtraHammerCount;
    ShowUsesLeft();
    ExtraHammerCurrentCost += ExtraHammerCostIncreaseFactor;
    Record().HammerCurrentUseCount = _currentUseCount;
    Record().ExtraHammerUseCount = ExtraHammerUseCount;
}

void HammerController::IncreaseUseCount() {
    // The dispatcher opens the purchase instead of the hammer mode once the allowance is used.
    if (_currentUseCount >= TotalHammerCount)
        return;
    _currentUseCount += 1;
    ShowUsesLeft();
    Record().HammerCurrentUseCount = _currentUseCount;
}

void HammerController::PressButtonDown() {
    // No ease is chosen, so the tweening default applies; the button stays down until released.
    Engine::Tweens::ScaleY(ButtonMesh->transform(), _animScaleSize, _animDuration);
    InteractionController::instance->IsHammerActive = true;
}

void HammerController::PressButtonUp() {
    // Started over a press that may still run; the later tween writes last.
    Engine::Tweens::ScaleY(ButtonMesh->transform(), 1.0f, _animDuration);
    InteractionController::instance->IsHammerActive = false;
}

void HammerController::ShowUsesLeft() {
    CountText->text = std::to_string(TotalHammerCount - _currentUseCount);
}

}  // namespace Zephyrtiles
