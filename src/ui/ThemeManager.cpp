/*
 * Derives a palette from the scene's standard one and the player's settings, then pushes it with
 * the text scale into the live scene. Start applies the first preset and passes stored settings on
 * when they differ from the defaults; ApplySettings can be called again later with new ones.
 * Elements with a ThemeStyle are recoloured through it, while cards, grid cells and word slots are
 * written directly.
 */
#include "ui/ThemeManager.h"

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "data/DataManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"
#include "ui/FadingText.h"
#include "ui/ThemeStyle.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

void ThemeManager::Awake() {
    instance = this;
    // ThemeStyle::Attach reads the palette as soon as the instance is set, which can be before
    // Start, so it must already hold real colours.
    _palette = standardPalette;
}

// The first preset, and then the player's settings when they ask for another look.
void ThemeManager::Start() {
    ApplyPreset();
    AccessibilitySettings stored = AccessibilitySettings::Load();
    if (stored != AccessibilitySettings{})
        ApplySettings(stored);
}

void ThemeManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// Starts from the standard palette, so changing settings never stacks one adjustment on another.
// With both flags set, the contrast step works on the colour-blind result.
Palette ThemeManager::PaletteFor(const Palette& standard, const AccessibilitySettings& settings) {
    Palette p = settings.colourBlind ? Palette::ColourBlindSafe(standard) : standard;
    return settings.highContrast ? Palette::HighContrast(p) : p;
}

void ThemeManager::ApplySettings(const AccessibilitySettings& settings) {
    // Both members must be set before RestyleWorld, which reads the text factor from one and the
    // colours from the other.
    _settings = settings;
    _palette = PaletteFor(standardPalette, settings);
    RestyleWorld();
    // The standard look keeps the scene's preset for the HUD backgrounds and the camera.
    if (!settings.colourBlind && !settings.highContrast)
        ApplyPreset();
}

// The scene values refuse an empty list; a scene built otherwise keeps its own colours.
void ThemeManager::ApplyPreset() {
    if (colorPresets.empty() || CanvasController::instance == nullptr)
        return;
    const ColorPreset& preset = colorPresets.front();
    CanvasController::instance->SetColorUIObjects(preset.UIColor, preset.backgroundColor);
}

void ThemeManager::RestyleWorld() {
    Engine::World* world = Engine::World::Current();
    const float factor = _settings.TextFactor();
    for (ThemeStyle* style : world->FindObjectsOfType<ThemeStyle>(true))
        style->Apply(_palette, factor);
    // Must follow the style loop: a fade takes its base colour from its text, which that loop may
    // have just recoloured.
    for (FadingText* fade : world->FindObjectsOfType<FadingText>(true)) {
        if (fade->text != nullptr)
            fade->SetBaseColor(fade->text->color);
    }
    if (Engine::Camera* camera = Engine::Camera::main())
        camera->backgroundColor = _palette.background;

    // The colours that the game's components hand out themselves.
    using namespace Zephyrtiles;
    // LetterColor holds the card colour for later use; cards that already exist are recoloured by
    // the loop below.
    if (DataManager::Instance != nullptr)
        DataManager::Instance->LetterColor = _palette.card;
    for (LetterHandler* card : world->FindObjectsOfType<LetterHandler>(true)) {
        if (card->CardRenderer != nullptr)
            card->CardRenderer->material.color = _palette.card;
    }
    if (GridManager* grid = GridManager::Instance) {
        // The cells hold their two colours as data, so both are replaced before the grid is asked
        // to go over its cells again.
        for (GridElementHandler* cell : grid->GridElementHandlers) {
            cell->OpenableColor = _palette.cellOpenable;
            cell->UnopenableColor = _palette.cellUnopenable;
        }
        if (CanvasController::instance != nullptr)
            grid->ControlLockGridElementsOpenable();
    }
    if (WordAreaManager* words = WordAreaManager::Instance) {
        for (WordHandler* slot : words->WordHandlers)
            slot->SetSlotColors(_palette.slot, _palette.lockedSlot);
    }
}
