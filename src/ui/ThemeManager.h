#pragma once

#include <string>
#include <vector>

#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "ui/AccessibilitySettings.h"
#include "ui/Palette.h"

// Holds the game's colour presets and, on its first frame, colours the HUD backgrounds and the
// camera background with the first one. The gradients and the base-shape colours and sprites are
// scene data kept for the shapes that will use them; nothing reads them yet.
//
// It also carries the player's accessibility settings: on the first frame it reads them from the
// preference store and, when they are not the standard look, restyles the scene with the palette
// and text scale they ask for; the settings panel changes them through ApplySettings.
class ThemeManager : public Engine::Component {
public:
    struct ThemePreset {
        Engine::Gradient trail;
        Engine::Gradient glow;
    };

    struct ColorPreset {
        Engine::Color lightBaseShapeColor{1.0f};
        Engine::Color darkBaseShapeColor{1.0f};
        Engine::Color backgroundColor{1.0f};
        Engine::Color UIColor{1.0f};
    };

    static inline ThemeManager* instance = nullptr;

    std::vector<ThemePreset> themePresets;
    std::vector<ColorPreset> colorPresets;  // entry 0 is applied
    std::vector<std::string> baseCornerSprites;
    std::vector<std::string> baseShadows;
    Palette standardPalette;  // the scene's own colours

    // Restyles everything drawn for the settings (palette, contrast, text scale).
    void ApplySettings(const AccessibilitySettings& settings);
    const AccessibilitySettings& settings() const { return _settings; }
    const Palette& palette() const { return _palette; }
    float textFactor() const { return _settings.TextFactor(); }

    static Palette PaletteFor(const Palette& standard, const AccessibilitySettings& settings);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RestyleWorld();
    void ApplyPreset();

    AccessibilitySettings _settings;
    Palette _palette;
};
