#pragma once

#include <initializer_list>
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
    // The stored int under `key` when it is one of `allowed`; the fallback when the store has no
    // such key, or with a diagnostic when it holds another value.
    static int StoredChoice(const std::string& key, std::initializer_list<int> allowed,
                            const std::string& expected, int fallback);

    float TextFactor() const { return static_cast<float>(textScale) / 100.0f; }
    // The names the state report uses.
    std::string PaletteName() const { return colourBlind ? "colourBlind" : "standard"; }
    std::string ContrastName() const { return highContrast ? "high" : "normal"; }

    bool operator==(const AccessibilitySettings&) const = default;
};
