#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace Engine {

// A canvas button: the event system calls onClick when a press and its release both land on it.
class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;

    bool pressed() const { return _pressed; }

private:
    friend class EventSystem;
    bool _pressed = false;
};

}  // namespace Engine
