/*
 * Instantiates cells under a container and works out, from cell counts and cell size alone, the
 * origins that place a grid around it.
 */
#include "board/Extensions.h"

#include "board/Grid.h"
#include "platform/scene/World.h"

namespace Zephyrtiles {

Engine::SceneObject* Extensions::CreateSceneObject(Engine::Transform* container,
                                                   const Engine::Prefab& modelTemplate,
                                                   glm::vec3 localPosition) {
    Engine::SceneObject* cell = Engine::Instantiate(modelTemplate);
    // Parented first, so that the position set next counts from the container.
    cell->transform().SetParent(container, false);
    cell->transform().SetLocalPosition(localPosition);
    return cell;
}

glm::vec3 Extensions::CalculateGridOrigin(int /*gridX*/, int gridZ, float cellSize) {
    // An odd count is not centred: it sits half a cell towards -Z.
    float oz = gridZ % 2 == 0 ? static_cast<float>(gridZ - 1) * 0.5f * cellSize
                              : static_cast<float>(gridZ) * 0.5f * cellSize;
    return {0.0f, 0.0f, oz};
}

glm::vec3 Extensions::CalculateHexGridOrigin(int gridX, int gridZ, float cellSize) {
    // Clearing the low bit rounds an odd count down before halving: 5 becomes 4 and gives 2, the
    // same as a count of 4.
    float hx = static_cast<float>((gridX & ~1) / 2);
    float hz = static_cast<float>((gridZ & ~1) / 2);
    return {hx * cellSize, 0.0f, hz * cellSize * Grid::HEX_VERTICAL_OFFSET_MULTPLIER};
}

}  // namespace Zephyrtiles
