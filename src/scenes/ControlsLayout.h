#pragma once

#include "scenes/SceneConfig.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// The play field's controls along the bottom of the screen: the deal, hammer and check buttons
// and the bin, and what drives them: the touch dispatcher, the tutorial letters its gates compare
// and the hammer's strike effect. The controls are world objects with colliders, tapped through
// the camera ray like the cards; each carries its tag as its name.
class ControlsLayout {
public:
    // Positions in the screen layer, whose unit is a hundred canvas units, the origin at the
    // frame's centre. The check button sits where the level-one tutorial points at it.
    static constexpr float kRowZ = -7.5f;
    static constexpr float kDealX = -3.1f;
    static constexpr float kHammerX = -1.05f;
    static constexpr float kBinX = 1.05f;
    static constexpr float kCheckX = 3.1f;
    // The stock strip under the slots.
    static constexpr float kStockAreaWidth = 7.6f;
    static constexpr float kStockAreaHeight = 1.45f;

    // The controls are made under `layer` (the screen layer; null: at the root), at the places
    // above taken as local to it.
    static void Build(const SceneConfig& config, Engine::Transform* layer = nullptr);
};

}  // namespace Zephyrtiles
