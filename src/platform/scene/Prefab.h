#pragma once

#include <functional>

namespace Engine {

class SceneObject;

// An object template: builds a fresh object hierarchy with its components and scene values and
// returns its root. Instantiate it through the world, which runs the Awakes once it is built.
using Prefab = std::function<SceneObject*()>;

}  // namespace Engine
