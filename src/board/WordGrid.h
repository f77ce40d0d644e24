#pragma once

#include "board/Grid.h"

namespace Zephyrtiles {

// The word area's rectangular grid: cells one cell size apart along X and Z.
class WordGrid : public Grid {
public:
    using Grid::Grid;

protected:
    glm::vec3 CellPosition(int x, int z) const override;
};

}  // namespace Zephyrtiles
