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
// filled with the accent colour and carries a tick, so it is told by a shape as well.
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
    // The button of the option at `index`; null past the last one.
    Engine::SceneObject* OptionButton(std::size_t index) const;

    // Colours an option's button as chosen (the accent fill and the tick) or not.
    static void MarkOption(ThemeStyle* face, ThemeStyle* label, Engine::SceneObject* tick,
                           bool chosen);

    static constexpr const char* kGearButton = "SettingsButton";
    static constexpr const char* kCloseButton = "SettingsCloseButton";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MarkChosen();
};
