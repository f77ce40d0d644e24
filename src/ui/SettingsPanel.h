#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/AccessibilitySettings.h"

namespace Engine {
class SceneObject;
}
class ThemeStyle;

// The settings panel, opened from the HUD's gear button: over a backdrop that takes every press
// behind it, the accessibility choices (palette, contrast, text size) and a close button. A
// choice is stored with the save set and applied at once. The chosen option of each row is
// filled with the accent colour and carries a tick, so it is told by a shape as well. Under the
// options, one button opens a page over it that says the rules in a few lines, and the one
// beside it the statistics panel.
class SettingsPanel : public Engine::Component {
public:
    static inline SettingsPanel* instance = nullptr;

    // One option button of a row.
    struct Option {
        ThemeStyle* face = nullptr;
        ThemeStyle* label = nullptr;
        Engine::SceneObject* tick = nullptr;  // shown on the chosen option
        std::function<bool(const AccessibilitySettings&)> chosen;
        std::function<void(AccessibilitySettings&)> choose;
    };
    std::vector<Option> options;
    // The backdrop with the panel's box: shown while open. The component itself sits on an
    // object that stays active, so that it is reachable before the first opening.
    Engine::SceneObject* panel = nullptr;
    Engine::SceneObject* howToPlayButton = nullptr;
    Engine::SceneObject* howToPlayPage = nullptr;  // inside the panel, hidden until asked for
    Engine::SceneObject* statisticsButton = nullptr;  // beside the how-to-play button

    void Open();
    // Hides the panel; the close button and the keyboard's Escape call it.
    void Close();
    bool IsOpen() const;
    // Whether a settings panel is in the scene and open.
    static bool Shown() { return instance != nullptr && instance->IsOpen(); }
    // Stores and applies the settings and marks the chosen options.
    void Choose(const AccessibilitySettings& settings);
    // The option at `index` (in `options`), as its button does.
    void PressOption(std::size_t index);
    // The button of the option at `index`, the how-to-play button after the last one, then
    // the statistics button; null past that.
    Engine::SceneObject* OptionButton(std::size_t index) const;
    void OpenHowToPlay();
    void CloseHowToPlay();
    bool HowToPlayShown() const;

    // Colours an option's button as chosen (the accent fill and the tick) or not.
    static void MarkOption(ThemeStyle* face, ThemeStyle* label, Engine::SceneObject* tick,
                           bool chosen);

    static constexpr const char* kGearButton = "SettingsButton";
    static constexpr const char* kCloseButton = "SettingsCloseButton";
    static constexpr const char* kHowToPlayButton = "HowToPlayButton";
    static constexpr const char* kHowToPlayBackButton = "HowToPlayBackButton";
    static inline const std::string kHowToPlayText =
        "Tap a top card, then a slot, to move it.\n"
        "Spell a word from the first slot; press CHECK.\n"
        "Target words and any word of 3+ letters count.\n"
        "Complete the letters the bar asks for to win.\n"
        "Stuck? DEAL brings the rest of a word in the slots.";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MarkChosen();
};
