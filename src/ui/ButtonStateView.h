#pragma once

#include <functional>
#include <optional>

#include "platform/scene/Component.h"
#include "ui/Palette.h"

class ThemeStyle;

// Shows whether a button can do its job now (enough coins, something to check). Disabled, its
// face takes the palette's disabled colour, its label the disabled text colour, and a padlock
// badge appears on it: the state is told by a shape as well as by colour. It only shows the
// state; presses still reach the button's handler, which decides what a press does.
class ButtonStateView : public Engine::Component {
public:
    std::function<bool()> isEnabled;
    ThemeStyle* face = nullptr;  // the style whose fill shows the state
    PaletteRole enabledFill = nullptr;
    ThemeStyle* label = nullptr;  // optional
    PaletteRole enabledText = nullptr;
    Engine::SceneObject* badge = nullptr;  // shown while disabled

    // What the button shows now.
    bool ShowsEnabled() const { return _shown.value_or(true); }
    // Follows isEnabled at once (also done every frame).
    void Refresh();

protected:
    void Update() override;

private:
    std::optional<bool> _shown;
};
