#pragma once

#include <vector>

#include "data/DealWordCard.h"
#include "data/GridForData.h"

namespace Zephyrtiles {

// The board's layout and contents.
struct DealingGrid : GridForData {
    std::vector<DealWordCard> DealWordCards;  // in cell order

    friend bool operator==(const DealingGrid&, const DealingGrid&) = default;
};

}  // namespace Zephyrtiles
