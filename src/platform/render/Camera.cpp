/*
 * Picks the main camera and converts between screen pixels and world units about the centre of the
 * game frame. The frame and the camera's position are read at each call, so results follow a
 * resize or a move.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/World.h"

namespace Engine {

Camera* Camera::main() {
    World* world = World::Current();
    if (world == nullptr)
        return nullptr;
    Camera* first = nullptr;
    for (Camera* c : world->Tracked<Camera>()) {
        if (!c->enabled() || !c->gameObject()->activeInHierarchy())
            continue;
        if (c->tag() == "MainCamera")
            return c;
        // Kept as the fallback while the search goes on for a tagged camera.
        if (first == nullptr)
            first = c;
    }
    return first;
}

float Camera::WorldUnitsPerPixel() const {
    // With the default size 9.6 and a frame 960 pixels high this is 19.2 / 960 = 0.02.
    return 2.0f * orthographicSize / Screen::GameFrame().size.y;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    Screen::Frame f = Screen::GameFrame();
    glm::vec2 fromCentre = glm::vec2(screenPoint) - (f.origin + f.size / 2.0f);
    float k = WorldUnitsPerPixel();
    glm::vec3 eye = transform()->position();
    return {eye.x + fromCentre.x * k, eye.y - screenPoint.z, eye.z + fromCentre.y * k};
}

Ray Camera::ScreenPointToRay(glm::vec3 screenPoint) const {
    // Depth 0 starts the ray at the camera's own height, so boxes wholly above it are not hit.
    return Ray{ScreenToWorldPoint(glm::vec3(screenPoint.x, screenPoint.y, 0.0f)),
               glm::vec3(0.0f, -1.0f, 0.0f)};
}

Camera::ScreenMapping Camera::Mapping() const {
    Screen::Frame f = Screen::GameFrame();
    return {f.origin + f.size / 2.0f, transform()->position(), WorldUnitsPerPixel()};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    return Mapping().ToScreen(worldPoint);
}

}  // namespace Engine
