#pragma once

#include "platform/render/Material.h"

// The colours of everything the game draws, by what each one shows. The scene's own colours make
// the standard palette; the colour-blind-safe palette and the high-contrast theme are made from
// it, so that a scene restyled by its author keeps its restyle wherever those leave a colour be.
struct Palette {
    // Roles without a value here are the scene's (SceneConfig::StandardPalette fills them).
    // The HUD, its panels and the dialogs.
    Engine::Color background{};
    Engine::Color panel{};
    Engine::Color hudText{};
    Engine::Color accent{};
    Engine::Color sliderBack{};
    Engine::Color sliderFill{};
    Engine::Color dealButton{};
    Engine::Color hammerButton{};
    Engine::Color checkButton{};
    Engine::Color bin{};
    Engine::Color buttonText{};
    Engine::Color dialog{};  // finish, purchase and onboarding panels
    Engine::Color dialogText{};
    Engine::Color stockArea{};  // the strip behind the word area
    // A button that cannot do its job now (not enough coins, nothing to check).
    Engine::Color disabledButton{0.42f, 0.44f, 0.48f, 1.0f};
    Engine::Color disabledText{0.78f, 0.79f, 0.81f, 1.0f};

    // The board, the cards and the word area.
    Engine::Color cellOpenable{};
    Engine::Color cellUnopenable{};
    Engine::Color priceText{};
    Engine::Color priceTag{0.08f, 0.10f, 0.14f, 0.78f};  // behind a lock's price
    Engine::Color card{};
    Engine::Color cardText{};
    Engine::Color selection{};  // the selected card's ring
    Engine::Color slot{};
    Engine::Color lockedSlot{};
    Engine::Color slotText{};

    // Hues apart for the common red-green and blue-yellow colour blindnesses (blue against
    // orange and yellow); the neutrals stay the scene's.
    static Palette ColourBlindSafe(const Palette& base);
    // Near-black grounds, white texts and bright, saturated states; the hues stay the base's, so
    // it combines with the colour-blind-safe palette.
    static Palette HighContrast(const Palette& base);
};

// A colour role: which of the palette's colours an element takes.
using PaletteRole = Engine::Color Palette::*;
