#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace Engine {

// A text lying in the world, centred on its object, facing the camera.
class TextMesh : public Drawable {
public:
    TextMesh() : Drawable(Kind::Text) {}

    std::string text;
    float characterSize = 0.5f;  // height of a line, in world units
    // The room the text has, in its own units (0: no limit): lines break between words past its
    // width, and a text still wider or taller is drawn smaller, so that it never leaves it.
    glm::vec2 box{0.0f};
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
