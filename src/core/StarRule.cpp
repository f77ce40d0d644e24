#include "core/StarRule.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Zephyrtiles {

int StarRule::Accuracy(Play play) {
    // Wide: the counts come from a saved record, which could hold anything its checks let by.
    const std::int64_t purchases = std::max(play.purchases, 0);
    const std::int64_t slips = std::max<std::int64_t>(
        std::int64_t{std::max(play.strikes, 0)} + std::max(play.bins, 0) - kFreeSlips, 0);
    const std::int64_t score = 100 - purchases * kPurchaseCost - slips * kSlipCost;
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, 100));
}

int StarRule::Stars(int accuracy) {
    if (accuracy > 66)
        return 3;
    return accuracy > 33 ? 2 : 1;
}

std::string StarRule::Line(Play play) {
    const std::int64_t slips = std::int64_t{std::max(play.strikes, 0)} + std::max(play.bins, 0);
    return "Bought: " + std::to_string(std::max(play.purchases, 0)) +
           "   Binned or struck: " + std::to_string(slips);
}

}  // namespace Zephyrtiles
