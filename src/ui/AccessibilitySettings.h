#pragma once

#include <string>

// The player's accessibility choices, kept in the preference store: a colour-blind-safe palette,
// a high-contrast theme and a text scale. Read once a scene starts and written when the settings
// panel changes one.
struct AccessibilitySettings {
    bool colourBlind = false;
    bool highContrast = false;
    int textScale = 100;  // percent: one of kTextScales

    static constexpr int kTextScales[] = {100, 125, 150};

    static inline const std::string kPaletteKey = "SettingsPalette";  // 0 standard, 1 colour-blind
    static inline const std::string kContrastKey = "SettingsContrast";    // 0 normal, 1 high
    static inline const std::string kTextScaleKey = "SettingsTextScale";  // percent

    // The stored choices; a value the store holds but that is none of the choices is reported
    // (file, record, key) and read as the default.
    static AccessibilitySettings Load();
    void Store() const;

    float TextFactor() const { return static_cast<float>(textScale) / 100.0f; }
    // The names the state report uses.
    std::string PaletteName() const { return colourBlind ? "colourBlind" : "standard"; }
    std::string ContrastName() const { return highContrast ? "high" : "normal"; }

    bool operator==(const AccessibilitySettings&) const = default;
};
