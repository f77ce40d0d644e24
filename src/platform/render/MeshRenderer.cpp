#include "platform/render/MeshRenderer.h"

#include <cstring>

#include "platform/scene/World.h"

namespace Engine {

void MeshRenderer::SetSize(glm::vec2 value) {
    if (std::memcmp(&value, &_size, sizeof value) == 0)
        return;
    _size = value;
    World* world = World::Current();
    if (world != nullptr && gameObject() != nullptr)
        world->ForgetNotes(gameObject());
}

}  // namespace Engine
