/*
 * Keeps a tool's purchases, uses and prices within an int: sums are made in 64 bits, and
 * FewestUses and Price first limit the purchases given to what MostPurchases allows.
 */
#include "data/ToolRule.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Zephyrtiles {

// The scene values are checked to be 0 or more; these bounds take a negative one as 0.
int ToolRule::MostPurchases() const {
    std::int64_t most = INT_MAX;
    // A zero step sets no bound and must not divide. With startCost 100 and costIncrease 50 the
    // bound is 2147483547 / 50 = 42949670, whose price is 2147483600.
    if (costIncrease > 0)
        most = std::min<std::int64_t>(
            most, (std::int64_t{INT_MAX} - std::max(startCost, 0)) / costIncrease);
    if (perPurchase > 0)
        most = std::min<std::int64_t>(
            most, (std::int64_t{INT_MAX} - std::max(allowance, 0)) / perPurchase);
    return static_cast<int>(std::max<std::int64_t>(most, 0));
}

int ToolRule::FewestUses(int purchases) const {
    const std::int64_t bought =
        std::int64_t{std::clamp(purchases, 0, MostPurchases())} * std::max(perPurchase, 0);
    return static_cast<int>(-std::min<std::int64_t>(bought, INT_MAX));
}

int ToolRule::Price(int purchases) const {
    const std::int64_t price =
        std::int64_t{startCost} +
        std::int64_t{std::clamp(purchases, 0, MostPurchases())} * std::max(costIncrease, 0);
    return static_cast<int>(std::clamp<std::int64_t>(price, INT_MIN, INT_MAX));
}

}  // namespace Zephyrtiles
