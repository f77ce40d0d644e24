#pragma once

#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

// A rectangle (or a named sprite) filling the object's RectTransform.
class Image : public Component {
public:
    enum class Type { Simple, Filled };
    enum class Shape { Rectangle, Rounded, Circle };

    Color color{1.0f};
    std::string sprite;  // empty: a plain shape
    Shape shape = Shape::Rounded;
    Type type = Type::Simple;
    float fillAmount = 1.0f;  // Filled: the share shown, from the left
    // Catches presses: a button under it (earlier in the hierarchy or on a lower canvas) gets
    // none. Off by default, so that decoration never swallows a tap.
    bool raycastTarget = false;
};

}  // namespace Engine
