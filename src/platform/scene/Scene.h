#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Engine {

// A loaded scene: owns its objects, roots and children alike, in creation order.
class Scene {
public:
    Scene(int buildIndex, std::string sceneName)
        : _buildIndex(buildIndex), _name(std::move(sceneName)) {}

    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }
    std::vector<SceneObject*> GetRootObjects() const;
    // While the world carries out the frame's destroys, this still holds the objects already
    // torn down; they are released once every destroy of the frame is done.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return _objects; }

private:
    friend class World;
    // Drops the places emptied by released objects, keeping the order of the others.
    void CloseGaps();
    void ReindexFrom(std::size_t first);

    int _buildIndex;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    bool _hasGaps = false;
};

}  // namespace Engine
