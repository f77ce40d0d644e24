#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class TextMesh;
}

namespace Zephyrtiles {

// The lock of a board cell: shows the price and opens the cell once the player has paid.
class GridLockHandler : public Engine::Component {
public:
    Engine::TextMesh* CostText = nullptr;
    int Cost = 0;

    void SetCost(int cost);
    // The payment is the touch dispatcher's; this only opens the cell.
    void SetActivateGridElement();
};

}  // namespace Zephyrtiles
