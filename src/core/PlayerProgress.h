#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Zephyrtiles {

// The player's currency and the two level counters, kept in the preference store so that they
// outlive each game scene: Level indexes the level list and loops, CurrentLevel counts the levels
// played and never loops. The store is saved only with the save files, as one set, so they never
// go out of step with the records that earned them.
class PlayerProgress : public Engine::Component {
public:
    static inline PlayerProgress* instance = nullptr;

    static constexpr float kStartingCurrency = 500.0f;
    // Levels played are counted up to here; further plays stay within int when shown as +1.
    static constexpr int kMostLevelsPlayed = 999999999;
    static inline const std::string kLevelKey = "level";
    static inline const std::string kCurrentLevelKey = "currentLevel";
    static inline const std::string kCurrencyKey = "Currency";

    // Raised after every currency write with the value stored, for whatever shows it.
    Engine::Event<float> OnCurrencyChanged;

    // The store holds the value of record; a negative one reads as none.
    float Currency() const;
    // Whether the coins reach a price (equal is enough): the rule behind every purchase and
    // behind the greyed look of what the player cannot pay for.
    bool CanAfford(int price) const { return Currency() >= static_cast<float>(price); }
    void StoreCurrency(float value);
    // Writes the stored currency back, as a new scene's first frame does: on a first run this
    // stores the starting currency. A negative value in the store is reported once.
    void KeepStoredCurrency();

    int Level() const { return level; }
    void SetLevel(int value);
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int value);

    // Where Level goes after its last level: the HUD's scene values, handed over on creation.
    // Without the loop the game goes on with generated levels, once a level index holds them.
    void SetLevelLoop(int maxLevel, int loopStartLevel, bool loopAfterLastLevel = true);
    // The level index that plays the generated levels, one after another; -1 for none. Only
    // used when the game goes on after its last level.
    void SetGeneratedLevel(int index) { generatedLevel = index; }
    int GeneratedLevel() const { return loopAfterLastLevel ? -1 : generatedLevel; }
    // Fixed-level mode: wipes the whole store and plays the level counted from 1.
    void StartFixedLevel(int fixedLevel);
    // Reads both counters from the store, mending a count of levels played that it cannot show.
    void RestoreCounters();
    // Mends a stored level index outside a list of levelCount levels.
    void KeepLevelWithin(int levelCount);
    // Moves both counters on to the next level and returns the index of the one just finished.
    int AdvanceLevel();

    // The float currency in general decimal form: whole values without a decimal point.
    static std::string FormatCurrency(float value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float currency = 0.0f;  // the last value written
    int level = 0;
    int currentLevel = 0;
    int maxLevel = 0;
    int loopStartLevel = 0;
    bool loopAfterLastLevel = true;
    int generatedLevel = -1;
};

}  // namespace Zephyrtiles
