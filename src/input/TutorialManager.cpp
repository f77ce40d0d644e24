#include "input/TutorialManager.h"

#include <array>

#include <glm/vec3.hpp>

#include "data/DataManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/Routine.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles {

namespace {

// Where the hand points for each new step, in canvas units: the first, second and third letters
// on the tutorial level's board, slots 0 to 2, the swap and the check button. Fixed numbers for
// that level's layout, which is built to put its cards and slots there.
constexpr std::array<glm::vec3, 9> kHandPositions = {{
    {0.0f, 416.0f, 0.0f},      // step 1: the first letter
    {-310.0f, -370.0f, 0.0f},  // step 2: slot 0
    {0.0f, 262.0f, 0.0f},      // step 3: the second letter
    {-205.0f, -370.0f, 0.0f},  // step 4: slot 1
    {400.0f, 339.0f, 0.0f},    // step 5: the third letter
    {-100.0f, -370.0f, 0.0f},  // step 6: slot 2
    {-205.0f, -370.0f, 0.0f},  // step 7: the second letter, now in slot 1
    {-100.0f, -370.0f, 0.0f},  // step 8: the third letter in slot 2, to swap
    {310.0f, -750.0f, 0.0f},   // step 9: the check button
}};

constexpr float kStepPause = 0.5f;

}  // namespace

void TutorialManager::Awake() {
    Instance = this;
}

void TutorialManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void TutorialManager::StartTutorial() {
    if (Engine::PlayerPrefs::GetInt(kTutorialDoneKey, 0) == 1) {
        TutorialDone = true;
        return;
    }
    StartCoroutine(OpenTutorial());
}

Engine::Routine TutorialManager::OpenTutorial() {
    co_await Engine::WaitForSeconds{TutorialStartDelay};
    CanvasController::instance->ActivateTutorialHand();
    StartNextStep();
}

void TutorialManager::StartNextStep() {
    CanvasController::instance->DeactivateTutorialHand();
    if (TutorialStepCount >= 0 && TutorialStepCount <= 8)
        CanvasController::instance->SetTutorialHandPos(
            kHandPositions[static_cast<std::size_t>(TutorialStepCount)]);
    TutorialStepCount += 1;
    // Not stopped by the next step: two quick steps show the hand once, at the later position.
    StartCoroutine(ShowHandAfterPause());
}

Engine::Routine TutorialManager::ShowHandAfterPause() {
    co_await Engine::WaitForSeconds{kStepPause};
    // A check tapped within the pause finishes the tutorial first; the hint must stay hidden.
    if (!TutorialDone)
        CanvasController::instance->ActivateTutorialHand();
}

void TutorialManager::FinishTutorial() {
    if (!Engine::PlayerPrefs::HasKey(kTutorialDoneKey))
        Engine::PlayerPrefs::SetInt(kTutorialDoneKey, 1);
    // Kept at once, with the set the preferences belong to.
    if (DataManager::Instance != nullptr)
        DataManager::Instance->SaveEverything();
    TutorialDone = true;
    CanvasController::instance->DeactivateTutorialHand();
}

}  // namespace Zephyrtiles
