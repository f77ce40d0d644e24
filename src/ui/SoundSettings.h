#pragma once

#include <string>

// The player's sound choices, kept in the preference store beside the accessibility settings:
// sound effects on or off (haptics follow them), the music loop (off unless asked for) and the
// master volume in steps.
struct SoundSettings {
    bool on = true;
    bool music = false;
    int volume = 75;  // percent: one of kVolumes

    static constexpr int kVolumes[] = {25, 50, 75, 100};

    static inline const std::string kSoundKey = "SettingsSound";    // 0 off, 1 on
    static inline const std::string kMusicKey = "SettingsMusic";    // 0 off, 1 on
    static inline const std::string kVolumeKey = "SettingsVolume";  // percent

    // The stored choices; a stored value that is none of the choices is reported (file, record,
    // key) and read as the default.
    static SoundSettings Load();
    void Store() const;
    // The next volume step, wrapping from the loudest to the quietest.
    int NextVolume() const;

    bool operator==(const SoundSettings&) const = default;
};
