#pragma once

#include "data/WordAreaGrid.h"

namespace Zephyrtiles {

// The authored word-area asset, shared by all levels.
struct WordAreaData {
    float CellSize = 0.0f;  // distance between neighbouring slot centres
    WordAreaGrid wordAreaGrid;

    friend bool operator==(const WordAreaData&, const WordAreaData&) = default;
};

}  // namespace Zephyrtiles
