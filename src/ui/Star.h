#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

// A result star of the win panel, on a star image: lit once, it turns from its blue to its yellow
// picture with a pop of scale.
class Star : public Engine::Component {
public:
    bool animDone = false;
    std::string blueSprite;
    std::string yellowSprite;

    static constexpr float kPopScale = 1.3f;

    // Lights the star; a star already lit stays as it is.
    void StarAnim();
    // Shows the unlit picture and lets the star be lit again.
    void Reset();

private:
    Engine::Routine Pop();
};
