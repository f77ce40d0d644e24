#pragma once

#include "ui/Palette.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// The statistics panel on the game scene's canvas, hidden at the start. Built after the settings
// panel, which opens it, so that it is drawn over it.
class StatisticsLayout {
public:
    static void Build(Engine::Transform* canvas, const Palette& theme);
};

}  // namespace Zephyrtiles
