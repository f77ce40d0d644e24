/*
 * Stores a new mesh size and has the current world forget its notes on the object; an unchanged
 * size does neither.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/SameBits.h"
#include "platform/scene/World.h"

namespace Engine {

void MeshRenderer::SetSize(glm::vec2 value) {
    if (SameBits(value, _size))
        return;
    _size = value;
    World* world = World::Current();
    if (world != nullptr && gameObject() != nullptr)
        world->ForgetNotes(gameObject());
}

}  // namespace Engine
