#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Zephyrtiles {

// The level-one tutorial: counts its steps, moves the pointing hand to each step's target and
// shows it after a short pause, and records once it is completed so that it never runs again.
// The touch dispatcher holds the gates that let only each step's tap through.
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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine OpenTutorial();
    Engine::Routine ShowHandAfterPause();
};

}  // namespace Zephyrtiles
