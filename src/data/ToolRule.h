#pragma once

namespace Zephyrtiles {

// How a tool is handed out in a level: uses free of charge, uses a purchase adds, and the price
// of the first purchase and its rise after each one. A level records the uses made less the uses
// bought, and the purchases made; these bounds keep both, and every sum made of them (the uses
// left, the next price), within an int.
struct ToolRule {
    int allowance = 0;
    int perPurchase = 0;
    int startCost = 0;
    int costIncrease = 0;

    // The purchases a level may record: the last one's price and the uses left after it still
    // fit an int.
    int MostPurchases() const;
    // Uses made less the uses bought, after that many purchases: at least none made and all
    // bought, at most the allowance (the tool refuses a use beyond it).
    int FewestUses(int purchases) const;
    int MostUses() const { return allowance; }
    // The price of the next purchase after that many.
    int Price(int purchases) const;
};

}  // namespace Zephyrtiles
