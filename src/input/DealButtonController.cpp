#include "input/DealButtonController.h"

#include <algorithm>
#include <string>

#include "board/GridManager.h"
#include "core/LevelManager.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tween.h"
#include "words/CheckButtonController.h"

namespace Zephyrtiles {

namespace {
LevelDatas& Record() {
    return LevelManager::instance->currentLevel->LevelDatas;
}
}  // namespace

void DealButtonController::Awake() {
    Instance = this;
    // No deal is left until the level restores the counter from its record.
    _currentUseCount = TotalLetterCount;
}

void DealButtonController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

ToolRule DealButtonController::Rule() const {
    return {TotalLetterCount, ExtraLetterCount, ExtraLetterStartCost,
            ExtraLetterCostIncreaseFactor};
}

void DealButtonController::SetCurrentUseCount(int totalCount, int extraLetterUseCount) {
    const ToolRule rule = Rule();
    ExtraLetterUseCount = std::clamp(extraLetterUseCount, 0, rule.MostPurchases());
    _currentUseCount =
        std::clamp(totalCount, rule.FewestUses(ExtraLetterUseCount), rule.MostUses());
    ShowDealsLeft();
    ExtraLetterCurrentCost = rule.Price(ExtraLetterUseCount);
    Record().CurrentLetterCount = _currentUseCount;
    Record().ExtraLetterUseCount = ExtraLetterUseCount;
}

void DealButtonController::DecreaseUseCount() {
    if (!CanBuyMore())
        return;
    ExtraLetterUseCount += 1;
    _currentUseCount -= ExtraLetterCount;
    ShowDealsLeft();
    ExtraLetterCurrentCost += ExtraLetterCostIncreaseFactor;
    Record().CurrentLetterCount = _currentUseCount;
    Record().ExtraLetterUseCount = ExtraLetterUseCount;
}

void DealButtonController::IncreaseUseCount() {
    // The dispatcher opens the purchase instead of pressing once the allowance is used.
    if (_currentUseCount >= TotalLetterCount)
        return;
    _currentUseCount += 1;
    ShowDealsLeft();
    Record().CurrentLetterCount = _currentUseCount;
}

void DealButtonController::PressButton() {
    // Counted at once: the tutorial lets taps through mid-press, and each must see this deal.
    CanPress = false;
    IncreaseUseCount();
    CheckButtonController::Instance->CanPress = false;
    // No ease is chosen, so the tweening default applies to both halves. The tweens die with the
    // button, so the callbacks never reach a destroyed controller.
    Engine::Tweens::ScaleY(*transform(), _animScaleSize, _animDuration).OnComplete([this] {
        GenerateNewLetters();
        Engine::Tweens::ScaleY(*transform(), 1.0f, _animDuration).OnComplete([this] {
            CanPress = true;
            CheckButtonController::Instance->CanPress = true;
        });
    });
}

void DealButtonController::GenerateNewLetters() {
    GridManager::Instance->GenerateNewLetters(transform()->position());
}

void DealButtonController::ShowDealsLeft() {
    CountText->text = std::to_string(TotalLetterCount - _currentUseCount);
}

}  // namespace Zephyrtiles
