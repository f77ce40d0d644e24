#pragma once

namespace Zephyrtiles {

// The build indices of the game's two scenes: the scene composition registers its builders under
// them, and every flow that loads a scene names it from here.
struct SceneIndex {
    static constexpr int kBoot = 0;
    static constexpr int kGame = 1;
};

}  // namespace Zephyrtiles
