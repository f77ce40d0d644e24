/*
 * Derives two palettes from a base one. Both functions copy the base first and then overwrite
 * chosen roles, so a role they do not name keeps the base's colour. HighContrast sets the neutrals
 * to fixed greys and passes the state colours through Vivid.
 */
#include "ui/Palette.h"

#include <algorithm>

namespace {

constexpr Engine::Color kBlue{0.0f, 0.447f, 0.698f, 1.0f};
constexpr Engine::Color kSkyBlue{0.337f, 0.706f, 0.914f, 1.0f};
constexpr Engine::Color kOrange{0.902f, 0.624f, 0.0f, 1.0f};
constexpr Engine::Color kVermillion{0.835f, 0.369f, 0.0f, 1.0f};
constexpr Engine::Color kYellow{0.941f, 0.894f, 0.259f, 1.0f};

// The same hue at full brightness.
Engine::Color Vivid(Engine::Color c) {
    float top = std::max({c.x, c.y, c.z});
    // Black has no hue to scale and would divide by zero, so it turns white and keeps its alpha.
    if (top <= 0.0f)
        return {1.0f, 1.0f, 1.0f, c.w};
    // Dividing by the largest channel lifts it to 1 and keeps the ratios between channels: 0.4,
    // 0.2, 0.1 becomes 1, 0.5, 0.25.
    return {c.x / top, c.y / top, c.z / top, 1.0f};
}

Engine::Color Grey(float level, float alpha = 1.0f) {
    return {level, level, level, alpha};
}

}  // namespace

Palette Palette::ColourBlindSafe(const Palette& base) {
    Palette p = base;
    p.accent = kOrange;
    p.sliderFill = kSkyBlue;
    p.dealButton = kSkyBlue;
    p.hammerButton = kVermillion;
    p.checkButton = kBlue;
    p.cellOpenable = kOrange;
    p.priceText = kYellow;
    p.selection = kYellow;
    return p;
}

Palette Palette::HighContrast(const Palette& base) {
    Palette p = base;
    p.background = Grey(0.0f);
    p.panel = Grey(0.10f, 0.96f);
    p.hudText = Grey(1.0f);
    p.sliderBack = Grey(0.22f);
    p.stockArea = Grey(0.08f);
    p.dialog = Grey(1.0f);
    p.dialogText = Grey(0.0f);
    p.disabledButton = Grey(0.30f);
    p.disabledText = Grey(0.86f);
    p.cellUnopenable = Grey(0.24f);
    p.priceText = Grey(1.0f);
    p.priceTag = Grey(0.0f);
    p.card = Grey(1.0f);
    p.cardText = Grey(0.0f);
    p.slot = Grey(0.36f);
    p.lockedSlot = Grey(0.16f);
    p.slotText = Grey(1.0f);
    // Bright states carry dark labels.
    p.buttonText = Grey(0.0f);
    // These roles start from the base's hue instead of a fixed colour. With a colour-blind-safe
    // base, the accent 0.902, 0.624, 0 becomes about 1, 0.692, 0.
    for (PaletteRole role :
         {&Palette::accent, &Palette::sliderFill, &Palette::dealButton, &Palette::hammerButton,
          &Palette::checkButton, &Palette::bin, &Palette::cellOpenable, &Palette::selection})
        p.*role = Vivid(base.*role);
    return p;
}
