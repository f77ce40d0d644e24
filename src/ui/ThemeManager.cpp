#include "ui/ThemeManager.h"

#include "ui/CanvasController.h"

void ThemeManager::Awake() {
    instance = this;
}

// Always the first preset: there is no choice among them and no stored theme.
void ThemeManager::Start() {
    // The scene values refuse an empty list; a scene built otherwise keeps its own colours.
    if (colorPresets.empty() || CanvasController::instance == nullptr)
        return;
    const ColorPreset& preset = colorPresets.front();
    CanvasController::instance->SetColorUIObjects(preset.UIColor, preset.backgroundColor);
}

void ThemeManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}
