#pragma once

#include <functional>

#include "board/Grid.h"

namespace Zephyrtiles {

// The word area's rectangular grid. The slots are handed to `registerCell` as they are created,
// in X-major order; the word-area manager passes its own AddHandlerList there.
class WordGrid : public Grid {
public:
    using RegisterCell = std::function<void(Engine::SceneObject* cell)>;

    WordGrid(int gridSizeX, int gridSizeZ, float cellSize, Engine::Prefab modelTemplate,
             glm::vec3 origin, Engine::Transform* container, const RegisterCell& registerCell);

protected:
    glm::vec3 CellPosition(int x, int z) const override;
};

}  // namespace Zephyrtiles
