#pragma once

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// Start-up presets: logger and multi-touch off, 60 frames per second, the screen kept awake.
class GamePresets : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Zephyrtiles
