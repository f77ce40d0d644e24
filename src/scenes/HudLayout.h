#pragma once

#include <string>

#include "scenes/SceneConfig.h"

class CanvasController;

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace Zephyrtiles {

// Everything on the game scene's canvas: the HUD in play (level text, progress slider, currency
// counter with the coin target, restart button) and the panels that their flows show (finish with
// win and fail, hammer and letter purchase, onboarding, the tutorial hand), hidden at the start.
class HudLayout {
public:
    // Returns the HUD controller, which shows what the level flow shows. World sprites of the HUD
    // go under `screenLayer`, which keeps them in place on the screen whatever the board's framing.
    static CanvasController& Build(const SceneConfig& config, Engine::Transform* screenLayer);
    // A panel's dimming backdrop, for the panels laid out beside this one.
    static Engine::Image* PanelBackdrop(const std::string& name, Engine::Transform* parent,
                                        float alpha);
};

}  // namespace Zephyrtiles
