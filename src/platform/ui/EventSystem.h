#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Button;

// Gives the pointer's press and release to the topmost button under it.
class EventSystem {
public:
    static void Process();
    // The topmost active, interactable button at a screen point: canvases by sorting order,
    // then later in the hierarchy on top.
    static Button* ButtonAt(glm::vec2 screenPoint);
    // Whether a canvas element that blocks the pointer (a button or a shown panel image) lies
    // under the point.
    static bool IsPointerOverUI(glm::vec2 screenPoint);

private:
    static inline Button* _pressed = nullptr;
};

}  // namespace Engine
