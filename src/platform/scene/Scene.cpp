/*
 * Lists a scene's live root objects and closes the empty places in its object list, renumbering
 * the objects that moved.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Engine {

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects) {
        if (object->transform().parent() == nullptr && !object->_destroyed)
            roots.push_back(object.get());
    }
    return roots;
}

void Scene::CloseGaps() {
    if (!_hasGaps)
        return;
    _hasGaps = false;
    auto firstGap = std::find(_objects.begin(), _objects.end(), nullptr);
    // Places before the first gap stay right: in A, null, B only B is renumbered, from 2 to 1.
    auto first = static_cast<std::size_t>(firstGap - _objects.begin());
    std::erase(_objects, nullptr);
    ReindexFrom(first);
}

void Scene::ReindexFrom(std::size_t first) {
    for (std::size_t i = first; i < _objects.size(); ++i) _objects[i]->_sceneIndex = i;
}

}  // namespace Engine
