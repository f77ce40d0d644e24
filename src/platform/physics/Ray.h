/*
 * Holds a ray's start and direction, straight down by default.
 */
#pragma once

#include <glm/glm.hpp>

namespace Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
};

}  // namespace Engine
