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
    Material material;

    // Local X and Z extent. A new size forgets what passes noted about the mesh (whether it
    // reaches the picture).
    glm::vec2 size() const { return _size; }
    void SetSize(glm::vec2 value);

private:
    glm::vec2 _size{1.0f};
};

}  // namespace Engine
