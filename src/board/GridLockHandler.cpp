/*
 * Shows a lock's price and passes the opening on to the parent cell, which also updates the board
 * record.
 */
#include "board/GridLockHandler.h"

#include <string>

#include "board/GridElementHandler.h"
#include "platform/render/TextMesh.h"

namespace Zephyrtiles {

void GridLockHandler::SetCost(int cost) {
    Cost = cost;
    CostText->text = "$" + std::to_string(cost);
}

void GridLockHandler::SetActivateGridElement() {
    GetComponentInParent<GridElementHandler>()->CloseLockHandler();
}

}  // namespace Zephyrtiles
