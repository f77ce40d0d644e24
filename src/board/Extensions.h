#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Prefab.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// Creating a grid's cells and placing a grid in its container.
class Extensions {
public:
    // A copy of the template under the container (local values kept), at the local position.
    static Engine::SceneObject* CreateSceneObject(Engine::Transform* container,
                                                  const Engine::Prefab& modelTemplate,
                                                  glm::vec3 localPosition);
    // Origin of the word-area grid; gridX does not enter.
    static glm::vec3 CalculateGridOrigin(int gridX, int gridZ, float cellSize);
    // Origin of the hexagonal grid: puts the cell (gridX / 2, gridZ / 2) at the container.
    static glm::vec3 CalculateHexGridOrigin(int gridX, int gridZ, float cellSize);
};

}  // namespace Zephyrtiles
