/*
 * Subscribes to the hub in Awake and raises OnStartLevel in Start, so listeners must be subscribed
 * by then. The tutorial, start and finish handlers set the state that LevelOver reads.
 */
#include "core/LevelController.h"

#include "core/EventManager.h"
#include "platform/services/Debug.h"

void LevelController::Awake() {
    instance = this;
    // Needs the hub's instance already set.
    EventManager::instance->SubscribeFlowHandlers(this);
}

// The level starts on the game scene's first frame, once every component has been created.
void LevelController::Start() {
    EventManager::instance->OnStartLevel.Invoke();
}

void LevelController::OnDestroy() {
    // Keeps the instance of a controller that woke after this one.
    if (instance == this)
        instance = nullptr;
}

void LevelController::StartTutorial(TutorialTypes tutorialType) {
    currentGameState = GameStates::Tutorial;
    currentTutorialType = tutorialType;
}

void LevelController::StartLevel() {
    currentGameState = GameStates::Start;
}

void LevelController::FinishLevel(bool /*isWin*/) {
    currentGameState = GameStates::Finish;
}

void LevelController::ClickNextButton() {
    Engine::Debug::Log("ClickNextButton");
}

void LevelController::ClickRestartButton() {
    Engine::Debug::Log("ClickRestartButton");
}
