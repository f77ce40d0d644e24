#pragma once

#include <glm/glm.hpp>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace Engine {

// The shapes the backend knows how to draw.
enum class MeshShape { Hexagon, Card, Slot, Button, Circle, Quad };

// Draws a flat shape lying in the object's XZ plane, sized in local units and scaled by the
// transform.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() : Drawable(Kind::Mesh) {}

    MeshShape shape = MeshShape::Quad;
    glm::vec2 size{1.0f};  // local X and Z extent
    Material material;
};

}  // namespace Engine
