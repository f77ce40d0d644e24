#pragma once

#include <vector>

#include "platform/render/Material.h"

namespace Engine {

// A colour ramp over [0, 1], as its authored keys in rising time. Only data: the scene can
// hold gradients for effects that the backend does not draw yet.
struct Gradient {
    struct Key {
        float time = 0.0f;
        Color color{1.0f};
    };
    std::vector<Key> colorKeys;
};

}  // namespace Engine
