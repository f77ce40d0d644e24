/*
 * Carries the accessibility choices between the preference store and a settings value. Load passes
 * each key through StoredChoice, which lets only allowed numbers through, and Store writes the
 * fields back under the same keys and in the same coding.
 */
#include "ui/AccessibilitySettings.h"

#include <algorithm>

#include "platform/services/Debug.h"
#include "platform/storage/PlayerPrefs.h"

using Engine::PlayerPrefs;

int AccessibilitySettings::StoredChoice(const std::string& key, std::initializer_list<int> allowed,
                                        const std::string& expected, int fallback) {
    if (!PlayerPrefs::HasKey(key))
        return fallback;
    int value = PlayerPrefs::GetInt(key, fallback);
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end())
        return value;
    // The bad value is reported but stays in the store, so later loads report it again until Store
    // overwrites it. A stored text scale of 110 is reported and read as 100.
    Engine::Debug::Diagnostic("prefs.json: ints, field " + key + ": is " + std::to_string(value) +
                              ", expected " + expected + "; using " + std::to_string(fallback));
    return fallback;
}

AccessibilitySettings AccessibilitySettings::Load() {
    AccessibilitySettings s;
    s.colourBlind = StoredChoice(kPaletteKey, {0, 1}, "0 or 1", 0) == 1;
    s.highContrast = StoredChoice(kContrastKey, {0, 1}, "0 or 1", 0) == 1;
    s.textScale = StoredChoice(kTextScaleKey, {kTextScales[0], kTextScales[1], kTextScales[2]},
                               "100, 125 or 150", 100);
    return s;
}

void AccessibilitySettings::Store() const {
    PlayerPrefs::SetInt(kPaletteKey, colourBlind ? 1 : 0);
    PlayerPrefs::SetInt(kContrastKey, highContrast ? 1 : 0);
    PlayerPrefs::SetInt(kTextScaleKey, textScale);
}
