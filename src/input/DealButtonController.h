#pragma once

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// The deal button's press lock and use counter, as the touch dispatcher reads them. The press
// (its squash and the deal of a new letter) and the counter's restore, purchase and texts join
// with the letter dealing.
class DealButtonController : public Engine::Component {
public:
    static inline DealButtonController* Instance = nullptr;

    bool CanPress = true;
    int TotalLetterCount = 10;  // deals allowed per level without purchase

    int GetCurrentUseCount() const { return _currentUseCount; }
    // Counts the deal, animates and deals; joins with the letter dealing.
    void PressButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _currentUseCount = 0;  // deals used, less the deals bought
};

}  // namespace Zephyrtiles
