#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// The level-one tutorial's step count and the letters its steps ask for, which the touch
// dispatcher's gates read. The opening routine and the pointing hand join with the tutorial
// itself; until then nothing starts the steps.
class TutorialManager : public Engine::Component {
public:
    static inline TutorialManager* Instance = nullptr;
    static inline const std::string kTutorialDoneKey = "TutorialDone";

    std::string FirstLetter;
    std::string SecondLetter;
    std::string ThirdLetter;
    int TutorialStepCount = 0;  // 0 before the first step, then 1 to 9
    bool TutorialDone = false;

    // Advances one step. Moving and showing the hand for the new step joins with the tutorial.
    void StartNextStep();
    // Records that the tutorial was completed on this device.
    void FinishTutorial();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zephyrtiles
