#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Prefab.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// The sizes, cell size, template and origin shared by the board's and the word area's grids.
// The derived grids create their cells in their constructors; the grid object itself is not kept.
class Grid {
public:
    static constexpr float HEX_VERTICAL_OFFSET_MULTPLIER = 0.866f;

    Engine::SceneObject* GridParent = nullptr;
    Engine::Prefab ModelTemplate;
    int GridSizeX = 0;
    int GridSizeZ = 0;
    glm::vec3 OriginPosition{0.0f};
    // Sized GridSizeX by GridSizeZ to drive the creation loops; no cell is stored in it.
    std::vector<std::vector<Engine::SceneObject*>> GridElements;
    float CellSize = 0.0f;

    Grid(int gridSizeX, int gridSizeZ, float cellSize, Engine::Prefab modelTemplate,
         glm::vec3 origin, Engine::Transform* container);
    virtual ~Grid() = default;

protected:
    // Cell (x, z) as a position local to the container.
    virtual glm::vec3 CellPosition(int x, int z) const = 0;
    // Creates every cell in X-major order, hands each to `registerCell`, then names it.
    template <typename Register>
    void CreateCells(Register registerCell);
    Engine::SceneObject* CreateCell(int x, int z);
    static void NameCell(Engine::SceneObject* cell, int x, int z);
};

template <typename Register>
void Grid::CreateCells(Register registerCell) {
    for (int x = 0; x < static_cast<int>(GridElements.size()); ++x) {
        for (int z = 0; z < static_cast<int>(GridElements[static_cast<std::size_t>(x)].size());
             ++z) {
            Engine::SceneObject* cell = CreateCell(x, z);
            registerCell(cell);
            NameCell(cell, x, z);
        }
    }
}

}  // namespace Zephyrtiles
