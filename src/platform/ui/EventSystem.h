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
    // Whether the pointer at the point is the canvas's rather than the world's: a shown panel
    // of the modal layer that takes the pointer has it anywhere, a button where it lies.
    static bool IsPointerOverUI(glm::vec2 screenPoint);

private:
    static inline Button* _pressed = nullptr;
};

}  // namespace Engine
