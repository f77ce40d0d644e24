#include "platform/ui/ModalPanel.h"

namespace Engine {

bool ModalPanel::Shown() const {
    return isActiveAndEnabled();
}

std::vector<SceneObject*> ModalPanel::Exits() const {
    std::vector<SceneObject*> exits;
    if (closeButton != nullptr)
        exits.push_back(closeButton);
    exits.insert(exits.end(), exitButtons.begin(), exitButtons.end());
    return exits;
}

}  // namespace Engine
