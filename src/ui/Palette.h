#pragma once

#include "platform/render/Material.h"

// The colours of everything the game draws, by what each one shows. The scene's own colours make
// the standard palette; the colour-blind-safe palette and the high-contrast theme are made from
// it, so that a scene restyled by its author keeps its restyle wherever those leave a colour be.
struct Palette {
    // The HUD, its panels and the dialogs.
    Engine::Color background{0.16f, 0.22f, 0.30f, 1.0f};
    Engine::Color panel{0.10f, 0.14f, 0.20f, 0.92f};
    Engine::Color hudText{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color accent{0.98f, 0.76f, 0.26f, 1.0f};
    Engine::Color sliderBack{0.08f, 0.11f, 0.16f, 1.0f};
    Engine::Color sliderFill{0.40f, 0.80f, 0.55f, 1.0f};
    Engine::Color dealButton{0.38f, 0.60f, 0.86f, 1.0f};
    Engine::Color hammerButton{0.90f, 0.58f, 0.33f, 1.0f};
    Engine::Color checkButton{0.40f, 0.70f, 0.50f, 1.0f};
    Engine::Color bin{0.55f, 0.60f, 0.66f, 1.0f};
    Engine::Color buttonText{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color dialog{0.96f, 0.96f, 0.93f, 1.0f};  // finish, purchase and onboarding panels
    Engine::Color dialogText{0.16f, 0.19f, 0.25f, 1.0f};
    Engine::Color stockArea{0.11f, 0.15f, 0.21f, 1.0f};  // the strip behind the word area
    // A button that cannot do its job now (not enough coins, nothing to check).
    Engine::Color disabledButton{0.42f, 0.44f, 0.48f, 1.0f};
    Engine::Color disabledText{0.78f, 0.79f, 0.81f, 1.0f};

    // The board, the cards and the word area.
    Engine::Color cellOpenable{0.45f, 0.74f, 0.50f, 1.0f};
    Engine::Color cellUnopenable{0.27f, 0.36f, 0.49f, 1.0f};
    Engine::Color priceText{0.98f, 0.86f, 0.45f, 1.0f};
    Engine::Color priceTag{0.08f, 0.10f, 0.14f, 0.78f};  // behind a lock's price
    Engine::Color card{0.98f, 0.96f, 0.90f, 1.0f};
    Engine::Color cardText{0.18f, 0.20f, 0.27f, 1.0f};
    Engine::Color selection{0.98f, 0.76f, 0.26f, 1.0f};  // the selected card's ring
    Engine::Color slot{0.27f, 0.34f, 0.45f, 1.0f};
    Engine::Color lockedSlot{0.17f, 0.21f, 0.28f, 1.0f};
    Engine::Color slotText{0.72f, 0.76f, 0.82f, 1.0f};

    // Hues apart for the common red-green and blue-yellow colour blindnesses (blue against
    // orange and yellow); the neutrals stay the scene's.
    static Palette ColourBlindSafe(const Palette& base);
    // Near-black grounds, white texts and bright, saturated states; the hues stay the base's, so
    // it combines with the colour-blind-safe palette.
    static Palette HighContrast(const Palette& base);

    // Relative luminance and the contrast ratio of two colours (1 to 21), as web accessibility
    // guidelines define them; alpha is ignored.
    static float Luminance(Engine::Color color);
    static float Contrast(Engine::Color a, Engine::Color b);
};

// A colour role: which of the palette's colours an element takes.
using PaletteRole = Engine::Color Palette::*;
