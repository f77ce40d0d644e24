#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Engine {

class Canvas;

// Placement of a canvas element relative to its parent's centre, in reference units. The
// anchored position is the transform's local position (x, y); the size is scaled with the
// transform.
class RectTransform : public Component {
public:
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // A stretched element fills its parent's rectangle grown by sizeDelta (negative: an inset),
    // so it follows when the parent is resized.
    bool stretch = false;

    // The size in reference units, before the transform's scale.
    glm::vec2 rectSize() const;

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // Centre and size in screen pixels.
    glm::vec2 ScreenCenter() const;
    glm::vec2 ScreenSize() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    Canvas* RootCanvas() const;
};

}  // namespace Engine
