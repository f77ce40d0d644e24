#include "board/WordGrid.h"

namespace Zephyrtiles {

WordGrid::WordGrid(int gridSizeX, int gridSizeZ, float cellSize, Engine::Prefab modelTemplate,
                   glm::vec3 origin, Engine::Transform* container, const RegisterCell& registerCell)
    : Grid(gridSizeX, gridSizeZ, cellSize, std::move(modelTemplate), origin, container) {
    CreateCells([&registerCell](Engine::SceneObject* cell) {
        if (registerCell)
            registerCell(cell);
    });
}

glm::vec3 WordGrid::CellPosition(int x, int z) const {
    return {static_cast<float>(x) * CellSize - OriginPosition.x, 0.0f - OriginPosition.y,
            static_cast<float>(z) * CellSize - OriginPosition.z};
}

}  // namespace Zephyrtiles
