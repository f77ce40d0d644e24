/*
 * Moves a tool's use and purchase counts and writes them straight into the current level's record,
 * through the two member pointers given at construction. A level must therefore be current before
 * any of the three changes is called.
 */
#include "input/ToolUseCounter.h"

#include <algorithm>
#include <string>

#include "core/LevelManager.h"
#include "platform/render/TextMesh.h"

namespace Zephyrtiles {

namespace {
LevelDatas& Record() {
    return LevelManager::instance->currentLevel->LevelDatas;
}
}  // namespace

void ToolUseCounter::SetCurrentUseCount(int totalCount, int purchases) {
    const ToolRule rule = Rule();
    // Purchases are clamped first, because the fewest uses allowed depend on them.
    _purchases = std::clamp(purchases, 0, rule.MostPurchases());
    _currentUseCount = std::clamp(totalCount, rule.FewestUses(_purchases), rule.MostUses());
    ShowUsesLeft();
    _currentCost = rule.Price(_purchases);
    Record().*_usesField = _currentUseCount;
    Record().*_purchasesField = _purchases;
}

void ToolUseCounter::DecreaseUseCount() {
    if (!CanBuyMore())
        return;
    const ToolRule rule = Rule();
    _purchases += 1;
    // The count may drop below zero: with an allowance of 3, 3 uses made and 5 per purchase, it
    // becomes -2 and the button shows 5.
    _currentUseCount -= rule.perPurchase;
    ShowUsesLeft();
    _currentCost += rule.costIncrease;
    Record().*_usesField = _currentUseCount;
    Record().*_purchasesField = _purchases;
}

void ToolUseCounter::IncreaseUseCount() {
    if (_currentUseCount >= Rule().allowance)
        return;
    _currentUseCount += 1;
    ShowUsesLeft();
    Record().*_usesField = _currentUseCount;
}

void ToolUseCounter::ShowUsesLeft() {
    CountText->text = std::to_string(Rule().allowance - _currentUseCount);
}

}  // namespace Zephyrtiles
