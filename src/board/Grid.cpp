/*
 * Holds a grid's measurements and creates its cells in a separate step. The constructor only sizes
 * the table with null entries; Build then walks that table, asks the derived class where each cell
 * lies and fills it in.
 */
#include "board/Grid.h"

#include <string>
#include <utility>

#include "board/Extensions.h"
#include "platform/scene/SceneObject.h"

namespace Zephyrtiles {

Grid::Grid(int gridSizeX, int gridSizeZ, float cellSize, Engine::Prefab modelTemplate,
           glm::vec3 origin, Engine::Transform* container)
    : GridParent(container != nullptr ? container->gameObject() : nullptr),
      ModelTemplate(std::move(modelTemplate)),
      GridSizeX(gridSizeX),
      GridSizeZ(gridSizeZ),
      OriginPosition(origin),
      CellSize(cellSize) {
    // A size of 0 (or less) on either axis gives a grid without cells.
    if (gridSizeX > 0 && gridSizeZ > 0) {
        GridElements.assign(
            static_cast<std::size_t>(gridSizeX),
            std::vector<Engine::SceneObject*>(static_cast<std::size_t>(gridSizeZ), nullptr));
    }
}

// CellPosition is pure virtual, so this can't run from the constructor. A grid without cells
// returns an empty list, and without a container the cells get a null parent.
std::vector<Engine::SceneObject*> Grid::Build() {
    Engine::Transform* container = GridParent != nullptr ? &GridParent->transform() : nullptr;
    std::vector<Engine::SceneObject*> cells;
    for (std::size_t x = 0; x < GridElements.size(); ++x) {
        for (std::size_t z = 0; z < GridElements[x].size(); ++z) {
            const int ix = static_cast<int>(x);
            const int iz = static_cast<int>(z);
            Engine::SceneObject* cell =
                Extensions::CreateSceneObject(container, ModelTemplate, CellPosition(ix, iz));
            cell->name = "GridElement_" + std::to_string(ix) + "_" + std::to_string(iz);
            GridElements[x][z] = cell;
            // Cell (x, z) lands at x * GridSizeZ + z: in a 2 by 3 grid, (1, 0) is entry 3.
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace Zephyrtiles
