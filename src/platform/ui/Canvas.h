#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Engine {

// A screen-overlay canvas with a 1080x1920 reference resolution, scaled uniformly into the game
// frame. Its object sits at the frame's centre with the frame's scale, so the world position of
// any element below it is its screen position in pixels.
class Canvas : public Component {
public:
    using TrackedAs = Canvas;  // the world keeps a list of canvases for the frame's fitting

    int sortingOrder = 0;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};

    float scaleFactor() const;
    void FitToScreen();
    // Called by the world once a frame, before input reaches the buttons.
    static void FitAllToScreen();
    // The active root canvases, the lowest sorting order first: the order they are drawn in.
    static std::vector<Canvas*> InDrawingOrder();

protected:
    void Awake() override { FitToScreen(); }
};

}  // namespace Engine
