#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/time/Routine.h"
#include "ui/SoundSettings.h"

// Plays the game's sounds: the flow's own events (a win, a fail, a panel shown or hidden) start
// theirs by subscription, and the moves that raise no event cue theirs by name. It keeps the
// player's sound settings and applies them to the mixer; a vibration goes with a found word and
// the win, behind the same switch.
class SoundManager : public Engine::Component {
public:
    static inline SoundManager* instance = nullptr;

    // Starts a sound when a sound manager is in the scene; the game's cues go through here.
    static void Cue(const std::string& name, float pitch = 1.0f);
    // The word chime, higher for a longer word; a target word has a chime of its own.
    static void WordFound(int length, bool target);

    const SoundSettings& settings() const { return _settings; }
    // Stores the settings with the save set and applies them at once.
    void Choose(const SoundSettings& settings);
    // Sound on or off, as Ctrl+M does.
    void ToggleMute();

    // The last word of a level finishes it in the same frame: its chime is heard first.
    static constexpr float kFinishDelay = 0.5f;
    static constexpr int kVibrateMs = 40;
    static constexpr int kWinVibrateMs = 200;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
    void Vibrate(int milliseconds) const;
    Engine::Routine PlayFinish(bool isWin);

    SoundSettings _settings;
    Engine::EventToken _finished = 0;
    Engine::EventToken _panels = 0;
};
