#include "ui/CanvasController.h"

#include "platform/scene/SceneObject.h"

// Shown at once, so that the touch dispatcher stops taking touches under the panel. The offer and
// price texts, the scale animation after waitTime and the panel's buttons join with the purchase
// panels.
void CanvasController::OpenHammerPanel(float /*waitTime*/) {
    hammerPanel->SetActive(true);
}

void CanvasController::OpenLetterPanel(float /*waitTime*/) {
    letterPanel->SetActive(true);
}
