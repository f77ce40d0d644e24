#pragma once

#include "scenes/SceneConfig.h"

class CanvasController;

namespace Zephyrtiles {

// Everything on the game scene's canvas: the HUD in play (level text, progress slider, currency
// counter with the coin target, restart button) and the panels that their flows show (finish with
// win and fail, hammer and letter purchase, onboarding, the tutorial hand), hidden at the start.
class HudLayout {
public:
    // Returns the HUD controller, which shows what the level flow shows.
    static CanvasController& Build(const SceneConfig& config);
};

}  // namespace Zephyrtiles
