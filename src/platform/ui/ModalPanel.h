#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Engine {

class SceneObject;

// Registers its object, a canvas element, as a panel of the modal layer: shown while the object
// is active, gone with the object. What the panel takes while it is shown, and the buttons that
// act on it, are the panel's own to say; the layer answers for all of them together.
class ModalPanel : public Component {
public:
    // While shown, no press reaches the world beneath, wherever it lands.
    bool takesPointer = true;
    // Pressed by the keyboard's Escape while the panel is on top; null when it has none.
    SceneObject* closeButton = nullptr;
    // The other buttons that leave the panel, as closing does.
    std::vector<SceneObject*> exitButtons;
    // The buttons that act on the panel and leave it shown when they cannot.
    std::vector<SceneObject*> actionButtons;
    // When set, the panel takes the digit keys while it is on top: the button of its option at
    // an index (reading order, from 0), null past the last one.
    std::function<SceneObject*(std::size_t)> optionButton;

    // Raised when any panel is shown (true) or hidden (false), for whatever answers that.
    static inline Event<bool> OnShownChanged;

    bool Shown() const;
    // The close button and the exit buttons: every way to leave the panel.
    std::vector<SceneObject*> Exits() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
