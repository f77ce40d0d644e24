/*
 * Reports a panel's visibility through one event shared by all panels, and gathers the buttons
 * that leave it.
 */
#include "platform/ui/ModalPanel.h"

namespace Engine {

bool ModalPanel::Shown() const {
    return isActiveAndEnabled();
}

void ModalPanel::OnEnable() {
    OnShownChanged.Invoke(true);
}

void ModalPanel::OnDisable() {
    OnShownChanged.Invoke(false);
}

std::vector<SceneObject*> ModalPanel::Exits() const {
    std::vector<SceneObject*> exits;
    // A null close button is left out; exitButtons are copied as they are.
    if (closeButton != nullptr)
        exits.push_back(closeButton);
    exits.insert(exits.end(), exitButtons.begin(), exitButtons.end());
    return exits;
}

}  // namespace Engine
