#include "board/HexGrid.h"

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "platform/scene/SceneObject.h"

namespace Zephyrtiles {

HexGrid::HexGrid(int gridSizeX, int gridSizeZ, float cellSize, Engine::Prefab modelTemplate,
                 glm::vec3 origin, Engine::Transform* container)
    : Grid(gridSizeX, gridSizeZ, cellSize, std::move(modelTemplate), origin, container) {
    CreateCells([](Engine::SceneObject* cell) {
        // A grid built outside the game scene (a tool, a geometry check) has no board to join.
        if (GridManager::Instance != nullptr)
            GridManager::Instance->AddHandlerList(cell->GetComponent<GridElementHandler>());
    });
}

glm::vec3 HexGrid::CellPosition(int x, int z) const {
    float c = CellSize;
    float px = static_cast<float>(x) * c + (z % 2 == 1 ? c / 2.0f : 0.0f) - OriginPosition.x;
    float py = 0.0f - OriginPosition.y;
    float pz = static_cast<float>(z) * c * HEX_VERTICAL_OFFSET_MULTPLIER - OriginPosition.z;
    return {px, py, pz};
}

}  // namespace Zephyrtiles
