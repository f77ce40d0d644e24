#pragma once

#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

// A text lying in the world, centred on its object, facing the camera.
class TextMesh : public Component {
public:
    std::string text;
    float characterSize = 0.5f;  // height of a line, in world units
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
