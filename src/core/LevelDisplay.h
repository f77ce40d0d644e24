#pragma once

namespace Zephyrtiles {

// What the level flow shows as it runs: the current level's progress and, off the tutorial level,
// no tutorial hand. The HUD shows both; the flow reaches it through this face, so that it knows
// nothing of the HUD.
class LevelDisplay {
public:
    // Moves the progress fill to value, the completed share of the level's letters.
    virtual void SetSliderValue(float value) = 0;
    virtual void DeactivateTutorialHand() = 0;

protected:
    ~LevelDisplay() = default;
};

}  // namespace Zephyrtiles
