#pragma once

#include "board/Grid.h"

namespace Zephyrtiles {

// The board's hexagonal grid: odd rows are shifted half a cell towards +X, rows are 0.866 cells
// apart.
class HexGrid : public Grid {
public:
    using Grid::Grid;

protected:
    glm::vec3 CellPosition(int x, int z) const override;
};

}  // namespace Zephyrtiles
