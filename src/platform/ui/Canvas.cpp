/*
 * Fits root canvases to the game frame and lists them for drawing. Both passes go through the
 * current world's tracked canvases and yield nothing without a world. Both skip a nested canvas,
 * since its parent's transform already places and scales it.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/scene/World.h"

namespace Engine {

float Canvas::scaleFactor() const {
    return Screen::GameFrame().scale;
}

void Canvas::FitToScreen() {
    Screen::Frame f = Screen::GameFrame();
    glm::vec2 centre = f.origin + f.size / 2.0f;
    transform()->SetLocalPosition(glm::vec3(centre, 0.0f));
    transform()->SetLocalScale(glm::vec3(f.scale, f.scale, 1.0f));
}

void Canvas::FitAllToScreen() {
    if (World* world = World::Current()) {
        for (Canvas* canvas : world->Tracked<Canvas>()) {
            if (canvas->transform()->parent() == nullptr)
                canvas->FitToScreen();
        }
    }
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> canvases;
    World* world = World::Current();
    if (world == nullptr)
        return canvases;
    for (Canvas* c : world->Tracked<Canvas>()) {
        if (c->transform()->parent() == nullptr && c->gameObject()->activeInHierarchy())
            canvases.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep their order in the world's list.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace Engine
