#include "core/PlayerProgress.h"

#include <cmath>
#include <cstdio>

#include "platform/services/Debug.h"
#include "platform/storage/PlayerPrefs.h"

using Engine::PlayerPrefs;

namespace Zephyrtiles {

void PlayerProgress::Awake() {
    instance = this;
}

void PlayerProgress::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// A damaged store's negative currency would make every price look unaffordable forever, and
// could never have been earned: it reads as none.
float PlayerProgress::Currency() const {
    const float stored = PlayerPrefs::GetFloat(kCurrencyKey, 0.0f);
    return stored > 0.0f ? stored : 0.0f;
}

void PlayerProgress::StoreCurrency(float value) {
    currency = value;
    if (!PlayerPrefs::HasKey(kCurrencyKey)) {
        // The first write ever (or after the store was wiped) gives the starting currency.
        currency = kStartingCurrency;
    }
    PlayerPrefs::SetFloat(kCurrencyKey, currency);
    OnCurrencyChanged.Invoke(currency);
}

void PlayerProgress::KeepStoredCurrency() {
    if (const float stored = PlayerPrefs::GetFloat(kCurrencyKey, 0.0f); stored < 0.0f)
        Engine::Debug::Diagnostic("preference \"" + kCurrencyKey + "\" is " +
                                  FormatCurrency(stored) + ", expected 0 or more; taken as 0");
    StoreCurrency(Currency());
}

void PlayerProgress::SetLevel(int value) {
    level = value;
    PlayerPrefs::SetInt(kLevelKey, value);
}

void PlayerProgress::SetCurrentLevel(int value) {
    currentLevel = value;
    PlayerPrefs::SetInt(kCurrentLevelKey, value);
}

void PlayerProgress::SetLevelLoop(int maxLevelIndex, int loopStartIndex, bool loopAfterLast) {
    maxLevel = maxLevelIndex;
    loopStartLevel = loopStartIndex;
    loopAfterLastLevel = loopAfterLast;
}

void PlayerProgress::StartFixedLevel(int fixedLevel) {
    PlayerPrefs::DeleteAll();
    SetLevel(fixedLevel - 1);
    SetCurrentLevel(fixedLevel - 1);
}

void PlayerProgress::RestoreCounters() {
    if (PlayerPrefs::HasKey(kLevelKey))
        SetLevel(PlayerPrefs::GetInt(kLevelKey));
    if (PlayerPrefs::HasKey(kCurrentLevelKey))
        currentLevel = PlayerPrefs::GetInt(kCurrentLevelKey);
    if (currentLevel < 0 || currentLevel > kMostLevelsPlayed) {
        // A damaged store would show "Level -4", or overflow the count when it is shown (+1).
        const int mended = currentLevel < 0 ? 0 : kMostLevelsPlayed;
        Engine::Debug::Diagnostic("preference \"" + kCurrentLevelKey + "\" is " +
                                  std::to_string(currentLevel) + ", expected 0 to " +
                                  std::to_string(kMostLevelsPlayed) + "; taken as " +
                                  std::to_string(mended));
        SetCurrentLevel(mended);
    }
}

// A stored level index outside the list (a damaged preference file, or a later version that ships
// fewer levels) would make every start fail at the same place. Below the list the game starts at
// the first level; past it, it goes on where the level after the last one would have taken it.
void PlayerProgress::KeepLevelWithin(int levelCount) {
    const int stored = level;
    if ((stored >= 0 && stored < levelCount) || (stored >= 0 && stored == GeneratedLevel()))
        return;
    const int mended = stored < 0 ? 0 : GeneratedLevel() >= 0 ? GeneratedLevel() : loopStartLevel;
    SetLevel(mended);
    Engine::Debug::Diagnostic("preference \"" + kLevelKey + "\" is " + std::to_string(stored) +
                              ", outside the " + std::to_string(levelCount) +
                              " levels; continuing at level index " + std::to_string(mended));
}

int PlayerProgress::AdvanceLevel() {
    const int finished = level;
    const int afterLast = GeneratedLevel() >= 0 ? GeneratedLevel() : loopStartLevel;
    SetLevel(level < maxLevel ? level + 1 : afterLast);
    SetCurrentLevel(currentLevel + 1);
    return finished;
}

std::string PlayerProgress::FormatCurrency(float value) {
    char buffer[32];
    if (std::nearbyint(value) == value && std::fabs(value) < 1e9f) {
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    }
    return buffer;
}

}  // namespace Zephyrtiles
