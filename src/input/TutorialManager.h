#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Zephyrtiles {

// The level-one tutorial: counts its steps, points the hand at each step's target and shows it
// after a short pause, and records once it is completed so that it never runs again.
// The touch dispatcher holds the gates that let only each step's tap through. The step always
// follows the board, the slots and the selection: a restart, a relaunch or an early check puts
// it where they call for, and a board on none of its steps lets the player play freely.
class TutorialManager : public Engine::Component {
public:
    static inline TutorialManager* Instance = nullptr;
    static inline const std::string kTutorialDoneKey = "TutorialDone";

    float TutorialStartDelay = 0.0f;  // seconds from the start to the first step
    std::string FirstLetter;
    std::string SecondLetter;
    std::string ThirdLetter;
    int TutorialStepCount = 0;  // 0 before the first step, then 1 to 9
    bool TutorialDone = false;

    // On a device that has not completed it, starts the opening routine; otherwise only notes
    // that it is done.
    void StartTutorial();
    // Advances one step and points the hand at the new step's target.
    void StartNextStep();
    // Records that the tutorial was completed on this device.
    void FinishTutorial();

    // The step that the board, the slots and the selection call for; 0 when they are on none.
    int StepOnBoard() const;
    // Brings the step in line with StepOnBoard, once the tutorial has opened.
    void FollowBoard();
    // Level one is on and its tutorial has not been completed: the player stays on it, gated
    // or playing freely, until it is won.
    bool InProgress() const;
    // The board is on none of the steps: the player plays without gates until it is again.
    bool OffPath() const { return _offPath; }
    // What the current step asks the player to tap, and the words that say so; null and empty
    // when no step is on.
    Engine::SceneObject* StepTarget() const;
    std::string StepCaption() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GoToStep(int step);
    Engine::Routine OpenTutorial();
    Engine::Routine ShowHandAfterPause();

    bool _opened = false;
    bool _offPath = false;
    Engine::SceneObject* _lastTarget = nullptr;  // what the hand pointed at in the last frame
};

}  // namespace Zephyrtiles
