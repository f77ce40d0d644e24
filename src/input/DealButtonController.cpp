#include "input/DealButtonController.h"

namespace Zephyrtiles {

void DealButtonController::Awake() {
    Instance = this;
    // No deal is left until the level restores the counter from its record.
    _currentUseCount = TotalLetterCount;
}

void DealButtonController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void DealButtonController::PressButton() {
    // The squash animation and the deal join with the letter dealing.
}

}  // namespace Zephyrtiles
