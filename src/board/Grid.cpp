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

Engine::SceneObject* Grid::CreateCell(int x, int z) {
    Engine::Transform* container = GridParent != nullptr ? &GridParent->transform() : nullptr;
    return Extensions::CreateSceneObject(container, ModelTemplate, CellPosition(x, z));
}

void Grid::NameCell(Engine::SceneObject* cell, int x, int z) {
    cell->name = "GridElement_" + std::to_string(x) + "_" + std::to_string(z);
}

}  // namespace Zephyrtiles
