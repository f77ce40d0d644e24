/*
 * Lets the sound row change the settings and keeps its buttons in step. A press edits a copy of
 * the sound manager's settings and hands it to Choose, without touching the buttons. Update
 * compares the manager's settings with _marked, the last ones drawn, and calls Mark only when they
 * differ, so a change made elsewhere shows the same way.
 */
#include "ui/SoundOptions.h"

#include "platform/ui/Text.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundManager.h"

namespace {

// Changes the stored settings through the sound manager, which applies them at once.
template <typename Change>
void ChangeSettings(Change change) {
    SoundManager* manager = SoundManager::instance;
    if (manager == nullptr)
        return;
    SoundSettings next = manager->settings();
    change(next);
    manager->Choose(next);
}

}  // namespace

void SoundOptions::PressSound() {
    ChangeSettings([](SoundSettings& s) { s.on = !s.on; });
}

void SoundOptions::PressMusic() {
    ChangeSettings([](SoundSettings& s) { s.music = !s.music; });
}

void SoundOptions::PressVolume() {
    ChangeSettings([](SoundSettings& s) { s.volume = s.NextVolume(); });
}

void SoundOptions::OnEnable() {
    // An empty optional differs from any settings, so the Update below redraws the buttons even
    // when nothing has changed.
    _marked.reset();
    Update();
}

void SoundOptions::Update() {
    if (SoundManager::instance != nullptr && _marked != SoundManager::instance->settings())
        Mark(SoundManager::instance->settings());
}

void SoundOptions::Mark(const SoundSettings& settings) {
    _marked = settings;
    SettingsPanel::MarkOption(sound.face, sound.label, sound.tick, settings.on);
    SettingsPanel::MarkOption(music.face, music.label, music.tick, settings.music);
    // The volume counts only while the sound is on.
    SettingsPanel::MarkOption(volume.face, volume.label, volume.tick, settings.on);
    if (volume.text != nullptr)
        volume.text->text = "Volume " + std::to_string(settings.volume) + "%";
}
