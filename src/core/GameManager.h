#pragma once

#include "platform/scene/Component.h"

namespace Zephyrtiles {

class LevelManager;

// Small single-instance holder of the game scene.
class GameManager : public Engine::Component {
public:
    static inline GameManager* instance = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    LevelManager* levelManager = nullptr;
};

}  // namespace Zephyrtiles
