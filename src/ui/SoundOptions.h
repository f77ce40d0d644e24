#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "ui/SoundSettings.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine
class ThemeStyle;

// The settings panel's sound row: sound and music each a button that turns it on or off (ticked
// while on), and a volume button that steps through the volumes and shows the one chosen. The
// buttons follow the settings however they change (Ctrl+M too).
class SoundOptions : public Engine::Component {
public:
    struct Switch {
        ThemeStyle* face = nullptr;
        ThemeStyle* label = nullptr;
        Engine::SceneObject* tick = nullptr;
        Engine::Text* text = nullptr;
    };
    Switch sound;
    Switch music;
    Switch volume;

    void PressSound();
    void PressMusic();
    void PressVolume();

    static constexpr const char* kSoundButton = "SoundButton";
    static constexpr const char* kMusicButton = "MusicButton";
    static constexpr const char* kVolumeButton = "VolumeButton";

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Mark(const SoundSettings& settings);

    std::optional<SoundSettings> _marked;
};
