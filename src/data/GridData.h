#pragma once

#include "data/DealingGrid.h"

namespace Zephyrtiles {

// The authored board asset, shared by all levels.
struct GridData {
    float CellSize = 0.0f;  // distance between neighbouring cell centres
    DealingGrid dealingGrid;

    friend bool operator==(const GridData&, const GridData&) = default;
};

}  // namespace Zephyrtiles
