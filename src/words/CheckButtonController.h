#pragma once

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// The check button: a press squashes the button and, at the bottom of the squash, completes the
// longest leading part of the word area that is a target word or a dictionary word. The press lock
// is shared with the deal button: a press of either blocks both until its animation ends.
class CheckButtonController : public Engine::Component {
public:
    static inline CheckButtonController* Instance = nullptr;

    bool CanPress = true;
    float _animScaleSize = 1.0f;  // the button's Y scale while pressed
    float _animDuration = 0.0f;   // seconds of each half of the press

    void PressButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CheckWord();
};

}  // namespace Zephyrtiles
