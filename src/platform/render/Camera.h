#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Ray.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

// The orthographic camera, looking straight down (world -Y): screen right is world +X and screen
// up is world +Z. Its view fills the game frame of the screen (Screen::GameFrame).
class Camera : public Component {
public:
    using TrackedAs = Camera;  // the world keeps a list of cameras for main()

    float orthographicSize = 9.6f;  // half the frame's height, in world units
    Color backgroundColor{0.1f, 0.1f, 0.1f, 1.0f};

    // The main camera: the first active one tagged "MainCamera", else the first active one.
    static Camera* main();

    // From world to screen as the camera stands now: its place and scale read once, for a pass
    // that maps many points (WorldToScreenPoint reads them at every call).
    struct ScreenMapping {
        glm::vec2 centre;  // of the game frame, in screen pixels
        glm::vec3 eye;
        float unitsPerPixel;
        glm::vec3 ToScreen(glm::vec3 worldPoint) const {
            return {centre.x + (worldPoint.x - eye.x) / unitsPerPixel,
                    centre.y + (worldPoint.z - eye.z) / unitsPerPixel, eye.y - worldPoint.y};
        }
    };
    ScreenMapping Mapping() const;

    Ray ScreenPointToRay(glm::vec3 screenPoint) const;
    // z of the point is the depth below the camera along its view.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;
};

}  // namespace Engine
