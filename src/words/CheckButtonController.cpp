#include "words/CheckButtonController.h"

namespace Zephyrtiles {

void CheckButtonController::Awake() {
    Instance = this;
}

void CheckButtonController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void CheckButtonController::PressButton() {
    // The squash animation and the word check join with the word check.
}

}  // namespace Zephyrtiles
