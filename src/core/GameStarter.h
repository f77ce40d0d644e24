#pragma once

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// The boot scene's starter: loads the game scene half a second after the first frame.
class GameStarter : public Engine::Component {
public:
    static constexpr float kBootDelay = 0.5f;

protected:
    void Start() override;

private:
    Engine::Routine LoadGameScene();
};

}  // namespace Zephyrtiles
