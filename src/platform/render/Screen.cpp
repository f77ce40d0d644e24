/*
 * Works out the game frame from the current width and height, and maps canvas units to pixels and
 * back through it.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace Engine {

Screen::Frame Screen::GameFrame() {
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // The smaller ratio lets the whole frame fit: a 1080x1080 screen gives 0.5625, a 607.5x1080
    // frame and 236.25 pixels free on each side.
    float scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
    glm::vec2 size(kReferenceWidth * scale, kReferenceHeight * scale);
    return {glm::vec2((w - size.x) / 2.0f, (h - size.y) / 2.0f), size, scale};
}

glm::vec2 Screen::CanvasToScreen(glm::vec2 canvas) {
    Frame f = GameFrame();
    return f.origin + f.size / 2.0f + canvas * f.scale;
}

glm::vec2 Screen::ScreenToCanvas(glm::vec2 screen) {
    Frame f = GameFrame();
    return (screen - f.origin - f.size / 2.0f) / f.scale;
}

}  // namespace Engine
