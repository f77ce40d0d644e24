/*
 * Runs the settings panel, its rules page and the choice of accessibility options. A press copies
 * the theme manager's settings, lets the option edit the copy and passes it to Choose, which
 * stores, saves, applies and then marks the buttons again. What an option means lies in its two
 * callbacks, so the code here treats all options alike.
 */
#include "ui/SettingsPanel.h"

#include "data/DataManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/ThemeManager.h"
#include "ui/ThemeStyle.h"

void SettingsPanel::Awake() {
    instance = this;
}

void SettingsPanel::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void SettingsPanel::Open() {
    // The marks are brought up to date and the rules page is hidden before the panel shows, so a
    // page left open the last time does not come back with it.
    MarkChosen();
    CloseHowToPlay();
    if (panel != nullptr)
        panel->SetActive(true);
}

void SettingsPanel::Close() {
    if (panel != nullptr)
        panel->SetActive(false);
}

bool SettingsPanel::IsOpen() const {
    return panel != nullptr && panel->activeInHierarchy();
}

void SettingsPanel::PressOption(std::size_t index) {
    if (index >= options.size() || ThemeManager::instance == nullptr)
        return;
    // The option edits a copy of the full settings, so the choices it does not touch are carried
    // over.
    AccessibilitySettings next = ThemeManager::instance->settings();
    options[index].choose(next);
    Choose(next);
}

Engine::SceneObject* SettingsPanel::OptionButton(std::size_t index) const {
    // The indexes run on past the options: with 7 options, 7 is the how-to-play button, 8 the
    // statistics button, and 9 or more gives null.
    if (index == options.size())
        return howToPlayButton;
    if (index == options.size() + 1)
        return statisticsButton;
    if (index > options.size() || options[index].face == nullptr)
        return nullptr;
    return options[index].face->gameObject();
}

void SettingsPanel::OpenHowToPlay() {
    if (howToPlayPage != nullptr)
        howToPlayPage->SetActive(true);
}

void SettingsPanel::CloseHowToPlay() {
    if (howToPlayPage != nullptr)
        howToPlayPage->SetActive(false);
}

bool SettingsPanel::HowToPlayShown() const {
    return howToPlayPage != nullptr && howToPlayPage->activeInHierarchy();
}

void SettingsPanel::Choose(const AccessibilitySettings& settings) {
    settings.Store();
    // The preference store is written only with the save set, so that the currency and the level
    // counters in it never go out of step with the records.
    if (Zephyrtiles::DataManager::Instance != nullptr)
        Zephyrtiles::DataManager::Instance->SaveEverything();
    // Has to come before MarkChosen, which reads the settings back from the theme manager and not
    // from the argument.
    if (ThemeManager::instance != nullptr)
        ThemeManager::instance->ApplySettings(settings);
    MarkChosen();
}

void SettingsPanel::MarkChosen() {
    const ThemeManager* theme = ThemeManager::instance;
    if (theme == nullptr)
        return;
    for (Option& option : options)
        MarkOption(option.face, option.label, option.tick, option.chosen(theme->settings()));
}

// Uses nothing of the panel itself, so the sound row and the statistics calendar mark their own
// squares and buttons with it.
void SettingsPanel::MarkOption(ThemeStyle* face, ThemeStyle* label, Engine::SceneObject* tick,
                               bool chosen) {
    const ThemeManager* theme = ThemeManager::instance;
    if (theme == nullptr)
        return;
    if (face != nullptr) {
        // The style holds a palette role and not a colour; Apply then looks the role up in the
        // current palette, so the change shows at once.
        face->fill = chosen ? &Palette::accent : &Palette::sliderBack;
        face->Apply(theme->palette(), theme->textFactor());
    }
    if (label != nullptr) {
        label->text = chosen ? &Palette::dialogText : &Palette::hudText;
        label->Apply(theme->palette(), theme->textFactor());
    }
    if (tick != nullptr)
        tick->SetActive(chosen);
}
