/*
 * Computes hexagonal cell positions; with CellSize 2 and a zero origin, cell (1, 1) gets x = 2 + 1
 * = 3.
 */
#include "board/HexGrid.h"

namespace Zephyrtiles {

glm::vec3 HexGrid::CellPosition(int x, int z) const {
    float c = CellSize;
    float px = static_cast<float>(x) * c + (z % 2 == 1 ? c / 2.0f : 0.0f) - OriginPosition.x;
    float py = 0.0f - OriginPosition.y;
    float pz = static_cast<float>(z) * c * HEX_VERTICAL_OFFSET_MULTPLIER - OriginPosition.z;
    return {px, py, pz};
}

}  // namespace Zephyrtiles
