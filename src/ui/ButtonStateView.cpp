/*
 * Asks the button's condition every frame and restyles the face, label and badge only when the
 * answer changes.
 */
#include "ui/ButtonStateView.h"

#include "platform/scene/SceneObject.h"
#include "ui/ThemeManager.h"
#include "ui/ThemeStyle.h"

void ButtonStateView::Update() {
    Refresh();
}

void ButtonStateView::Refresh() {
    // A button without a condition counts as enabled. _shown starts empty and so equals neither
    // answer, which makes the first call style the button whatever its state.
    const bool enabled = !isEnabled || isEnabled();
    // The roles are kept in the styles, so a later palette change restyles the state shown.
    if (_shown == enabled)
        return;
    _shown = enabled;
    const ThemeManager* theme = ThemeManager::instance;
    if (face != nullptr) {
        face->fill = enabled ? enabledFill : &Palette::disabledButton;
        if (theme != nullptr)
            face->Apply(theme->palette(), theme->textFactor());
    }
    if (label != nullptr) {
        label->text = enabled ? enabledText : &Palette::disabledText;
        if (theme != nullptr)
            label->Apply(theme->palette(), theme->textFactor());
    }
    if (badge != nullptr)
        badge->SetActive(!enabled);
}
