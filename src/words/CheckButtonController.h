#pragma once

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// The check button's press lock, shared with the deal button, as the touch dispatcher reads it.
// The press (its squash and the check of the word area) joins with the word check.
class CheckButtonController : public Engine::Component {
public:
    static inline CheckButtonController* Instance = nullptr;

    bool CanPress = true;

    // Animates and checks the word area; joins with the word check.
    void PressButton();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zephyrtiles
