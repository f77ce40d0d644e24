#include "ui/ButtonStateView.h"

#include "platform/scene/SceneObject.h"
#include "ui/ThemeManager.h"
#include "ui/ThemeStyle.h"

void ButtonStateView::Update() {
    Refresh();
}

void ButtonStateView::Refresh() {
    const bool enabled = !isEnabled || isEnabled();
    // The roles are kept in the styles, so a later palette change restyles the state shown.
    if (_shown == enabled)
        return;
    _shown = enabled;
    const ThemeManager* theme = ThemeManager::instance;
    const Palette palette = theme != nullptr ? theme->palette() : Palette{};
    const float factor = theme != nullptr ? theme->textFactor() : 1.0f;
    if (face != nullptr) {
        face->fill = enabled ? enabledFill : &Palette::disabledButton;
        face->Apply(palette, factor);
    }
    if (label != nullptr) {
        label->text = enabled ? enabledText : &Palette::disabledText;
        label->Apply(palette, factor);
    }
    if (badge != nullptr)
        badge->SetActive(!enabled);
}
