#pragma once

#include "core/GameStates.h"
#include "platform/scene/Component.h"

// Holds the game state, following the hub's events.
class LevelController : public Engine::Component {
public:
    static inline LevelController* instance = nullptr;

    GameStates currentGameState = GameStates::Tutorial;
    FinishTypes currentFinishType = FinishTypes::Win;
    TutorialTypes currentTutorialType = TutorialTypes::Endless;

    void StartTutorial(TutorialTypes tutorialType);
    void StartLevel();
    void FinishLevel(bool isWin);
    void ClickNextButton();
    void ClickRestartButton();

    // The level has finished (the game's levels end only in a win): the scene takes no more
    // play and waits for the next level.
    static bool LevelOver() {
        return instance != nullptr && instance->currentGameState == GameStates::Finish;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
