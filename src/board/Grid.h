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
// Making a grid creates nothing; Build creates the cells and hands them to the caller, which
// decides who keeps them.
class Grid {
public:
    static constexpr float HEX_VERTICAL_OFFSET_MULTPLIER = 0.866f;

    Engine::SceneObject* GridParent = nullptr;
    Engine::Prefab ModelTemplate;
    int GridSizeX = 0;
    int GridSizeZ = 0;
    glm::vec3 OriginPosition{0.0f};
    // Sized GridSizeX by GridSizeZ; Build puts the cell (x, z) at [x][z].
    std::vector<std::vector<Engine::SceneObject*>> GridElements;
    float CellSize = 0.0f;

    Grid(int gridSizeX, int gridSizeZ, float cellSize, Engine::Prefab modelTemplate,
         glm::vec3 origin, Engine::Transform* container);
    virtual ~Grid() = default;

    // Creates every cell under the container, named GridElement_x_z, and returns them in
    // X-major order (all of x = 0 first). Registers them nowhere: that is the caller's to do.
    std::vector<Engine::SceneObject*> Build();

protected:
    // Cell (x, z) as a position local to the container.
    virtual glm::vec3 CellPosition(int x, int z) const = 0;
};

}  // namespace Zephyrtiles
