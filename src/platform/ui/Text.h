#pragma once

#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

// A text on the canvas, centred in the object's RectTransform.
class Text : public Component {
public:
    std::string text;
    float fontSize = 48.0f;  // reference units
    Color color{1.0f};
    bool bold = true;
    // Breaks lines between words to fit the rectangle's width (lines always break at '\n').
    bool wrap = false;
};

}  // namespace Engine
