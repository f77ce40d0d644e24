/*
 * Turns game events into sounds and vibrations, and holds the sound settings in force. Awake
 * registers the sounds, loads and applies the settings and then subscribes to the level's finish
 * and to panel changes; OnDestroy drops both subscriptions. Cue and WordFound are static and do
 * nothing without an instance. Later changes of the settings go through Choose, so that the store
 * and the mixer stay in step.
 */
#include "ui/SoundManager.h"

#include "core/EventManager.h"
#include "data/DataManager.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/Mixer.h"
#include "platform/ui/ModalPanel.h"
#include "ui/GameSounds.h"

void SoundManager::Awake() {
    instance = this;
    // Comes before Apply, which may start the music loop by its name.
    GameSounds::Register(Engine::Mixer::Main());
    _settings = SoundSettings::Load();
    Apply();
    if (EventManager::instance != nullptr) {
        _finished = EventManager::instance->AddOnFinishLevel(
            [this](bool isWin) { StartCoroutine(PlayFinish(isWin)); });
    }
    _panels = Engine::ModalPanel::OnShownChanged +=
        [](bool shown) { Cue(shown ? GameSounds::kPanelOpen : GameSounds::kPanelClose); };
}

void SoundManager::OnDestroy() {
    // The finish handler captures this, so it must not outlive the component.
    if (EventManager::instance != nullptr)
        EventManager::instance->RemoveOnFinishLevel(_finished);
    Engine::ModalPanel::OnShownChanged -= _panels;
    if (instance == this)
        instance = nullptr;
}

Engine::Routine SoundManager::PlayFinish(bool isWin) {
    co_await Engine::WaitForSeconds{kFinishDelay};
    Cue(isWin ? GameSounds::kWin : GameSounds::kFail);
    if (isWin)
        Vibrate(kWinVibrateMs);
}

void SoundManager::Cue(const std::string& name, float pitch) {
    if (instance != nullptr)
        Engine::Mixer::Main().Play(name, 1.0f, pitch);
}

void SoundManager::WordFound(int length, bool target) {
    if (instance == nullptr)
        return;
    if (target) {
        Cue(GameSounds::kTargetWord);
    } else {
        Cue(GameSounds::kWord, GameSounds::WordPitch(length));
    }
    instance->Vibrate(kVibrateMs);
}

void SoundManager::Choose(const SoundSettings& settings) {
    _settings = settings;
    _settings.Store();
    // The preference store is written only with the save set.
    if (Zephyrtiles::DataManager::Instance != nullptr)
        Zephyrtiles::DataManager::Instance->SaveEverything();
    Apply();
}

void SoundManager::ToggleMute() {
    SoundSettings next = _settings;
    next.on = !next.on;
    Choose(next);
}

void SoundManager::Apply() {
    Engine::Mixer& mixer = Engine::Mixer::Main();
    mixer.SetMuted(!_settings.on);
    // The setting is in percent and the mixer is given a fraction: 75 becomes 0.75.
    mixer.SetVolume(static_cast<float>(_settings.volume) / 100.0f);
    // Music needs both switches on. Turning the sound off stops the loop as well as muting the
    // mixer, and turning it on again starts the loop from here.
    if (_settings.on && _settings.music) {
        mixer.PlayLoop(GameSounds::kMusic, GameSounds::kMusicGain);
    } else {
        mixer.StopLoop();
    }
}

// Checks the switch itself because the mixer's mute has no say over haptics.
void SoundManager::Vibrate(int milliseconds) const {
    if (_settings.on)
        Engine::Haptics::Vibrate(milliseconds);
}
