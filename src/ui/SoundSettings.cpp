/*
 * Reads and writes the sound choices as integers in the preference store. Store only sets the
 * values; writing them out is left to the caller, as SoundManager::Choose does through the save
 * set.
 */
#include "ui/SoundSettings.h"

#include <algorithm>
#include <iterator>

#include "platform/storage/PlayerPrefs.h"
#include "ui/AccessibilitySettings.h"

namespace {
// The same check of a stored choice as the other settings.
constexpr auto Stored = &AccessibilitySettings::StoredChoice;
}  // namespace

SoundSettings SoundSettings::Load() {
    SoundSettings s;
    // The last argument is the default, and has to agree with the member's initial value in the
    // struct.
    s.on = Stored(kSoundKey, {0, 1}, "0 or 1", 1) == 1;
    s.music = Stored(kMusicKey, {0, 1}, "0 or 1", 0) == 1;
    s.volume = Stored(kVolumeKey, {kVolumes[0], kVolumes[1], kVolumes[2], kVolumes[3]},
                      "25, 50, 75 or 100", SoundSettings{}.volume);
    return s;
}

void SoundSettings::Store() const {
    using Engine::PlayerPrefs;
    PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
    PlayerPrefs::SetInt(kMusicKey, music ? 1 : 0);
    PlayerPrefs::SetInt(kVolumeKey, volume);
}

int SoundSettings::NextVolume() const {
    // 75 gives 100, and 100 wraps to 25; a volume that is not in the list also gives 25.
    const int* at = std::find(std::begin(kVolumes), std::end(kVolumes), volume);
    if (at == std::end(kVolumes) || at + 1 == std::end(kVolumes))
        return kVolumes[0];
    return *(at + 1);
}
