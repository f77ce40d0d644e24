#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

// An outline drawn around the shape of the object's renderer while the component is enabled.
class Outline : public Component {
public:
    Color color{1.0f, 0.8f, 0.2f, 1.0f};
    float width = 0.06f;  // world units
};

}  // namespace Engine
