#pragma once

#include "platform/scene/World.h"

namespace Engine {

// Scene loading by build index, on the current world.
class SceneManager {
public:
    static void LoadScene(int buildIndex) { World::Current()->LoadScene(buildIndex); }
    static int ActiveSceneIndex() {
        Scene* scene = World::Current()->activeScene();
        return scene != nullptr ? scene->buildIndex() : -1;
    }
};

}  // namespace Engine
