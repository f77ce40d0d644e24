/*
 * Computes rectangular cell positions; the origin is subtracted, so raising it shifts cells
 * negatively.
 */
#include "board/WordGrid.h"

namespace Zephyrtiles {

glm::vec3 WordGrid::CellPosition(int x, int z) const {
    return {static_cast<float>(x) * CellSize - OriginPosition.x, 0.0f - OriginPosition.y,
            static_cast<float>(z) * CellSize - OriginPosition.z};
}

}  // namespace Zephyrtiles
