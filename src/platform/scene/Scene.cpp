#include "platform/scene/Scene.h"

namespace Engine {

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects) {
        if (object->transform().parent() == nullptr && !object->_destroyed)
            roots.push_back(object.get());
    }
    return roots;
}

}  // namespace Engine
