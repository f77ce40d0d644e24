#pragma once

#include "board/Grid.h"

namespace Zephyrtiles {

// The board's hexagonal grid: odd rows are shifted half a cell towards +X, rows are 0.866 cells
// apart. Every cell is registered with the board manager as it is created.
class HexGrid : public Grid {
public:
    HexGrid(int gridSizeX, int gridSizeZ, float cellSize, Engine::Prefab modelTemplate,
            glm::vec3 origin, Engine::Transform* container);

protected:
    glm::vec3 CellPosition(int x, int z) const override;
};

}  // namespace Zephyrtiles
