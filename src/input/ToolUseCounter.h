#pragma once

#include "data/LevelDatas.h"
#include "data/ToolRule.h"
#include "platform/scene/Component.h"

namespace Engine {
class TextMesh;
}

namespace Zephyrtiles {

// The use counter of a tool's button: the uses made in the level less the uses bought, the
// purchases and the next price, kept within the tool's rule. Every change shows the uses left on
// the button and goes into the tool's two fields of the current level record. Each tool names its
// rule's values in its own words and hands them over as Rule().
class ToolUseCounter : public Engine::Component {
public:
    Engine::TextMesh* CountText = nullptr;  // shows the uses left

    virtual ToolRule Rule() const = 0;
    // The counters are kept within the rule's bounds: a value beyond them is taken at the bound.
    void SetCurrentUseCount(int totalCount, int purchases);
    // A purchase, after its price is paid; the purchase panel asks CanBuyMore first.
    void DecreaseUseCount();
    bool CanBuyMore() const { return _purchases < Rule().MostPurchases(); }
    int GetCurrentUseCount() const { return _currentUseCount; }

protected:
    using RecordField = int LevelDatas::*;
    ToolUseCounter(RecordField usesField, RecordField purchasesField)
        : _usesField(usesField), _purchasesField(purchasesField) {}

    // No use is left until the level restores the counter from its record.
    void UseAll() { _currentUseCount = Rule().allowance; }
    // One use. The dispatcher offers the purchase instead once the allowance is used, so a use
    // beyond it is refused.
    void IncreaseUseCount();
    int CurrentCost() const { return _currentCost; }

private:
    void ShowUsesLeft();

    RecordField _usesField;
    RecordField _purchasesField;
    int _currentUseCount = 0;  // uses made, less the uses bought
    int _currentCost = 0;      // the next purchase's price
    int _purchases = 0;
};

}  // namespace Zephyrtiles
