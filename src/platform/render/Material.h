#pragma once

#include <glm/glm.hpp>

namespace Engine {

using Color = glm::vec4;  // red, green, blue, alpha in [0, 1]

// A renderer's own material: just its colour.
struct Material {
    Color color{1.0f};
};

}  // namespace Engine
