#include "input/TutorialManager.h"

#include "platform/storage/PlayerPrefs.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles {

void TutorialManager::Awake() {
    Instance = this;
}

void TutorialManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void TutorialManager::StartNextStep() {
    TutorialStepCount += 1;
}

void TutorialManager::FinishTutorial() {
    if (!Engine::PlayerPrefs::HasKey(kTutorialDoneKey))
        Engine::PlayerPrefs::SetInt(kTutorialDoneKey, 1);
    Engine::PlayerPrefs::Save();
    TutorialDone = true;
    CanvasController::instance->DeactivateTutorialHand();
}

}  // namespace Zephyrtiles
