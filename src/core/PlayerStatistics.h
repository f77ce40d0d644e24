#pragma once

#include <optional>
#include <string>

#include "core/DailyCalendar.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Zephyrtiles {

// The numbers the player keeps across levels: levels won, words found and the longest of them,
// letters put into slots, coins earned and spent, and the daily puzzle's days won with its streak.
// Counted from the game's own events and kept in the preference store, which is saved with the
// save files as one set. The counts stop at the int range rather than wrap.
class PlayerStatistics : public Engine::Component {
public:
    static inline PlayerStatistics* instance = nullptr;

    static inline const std::string kLevelsWonKey = "statsLevelsWon";
    static inline const std::string kWordsFoundKey = "statsWordsFound";
    static inline const std::string kLongestWordKey = "statsLongestWord";
    static inline const std::string kLettersPlacedKey = "statsLettersPlaced";
    static inline const std::string kCoinsEarnedKey = "statsCoinsEarned";
    static inline const std::string kCoinsSpentKey = "statsCoinsSpent";
    static inline const std::string kDailyStreakKey = "dailyStreak";
    static inline const std::string kDailyBestKey = "dailyBest";
    static inline const std::string kDailyLastDayKey = "dailyLastDay";
    static inline const std::string kDailyDaysKey = "dailyDays";

    int LevelsWon() const;
    int WordsFound() const;
    std::string LongestWord() const;
    int LettersPlaced() const;
    int CoinsEarned() const;
    int CoinsSpent() const;
    DailyCalendar Daily() const;
    // The streak as it stands today (0 once a day was missed) and whether today's was won.
    int DailyStreak() const;
    bool DailyDoneToday() const;

    // What the events report, for the tests and the events alike.
    void CountWin();
    void CountWord(const std::string& word);
    void CountLetterPlaced();
    void CountDailyWin(int dayNumber);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CountCurrency(float stored);
    void StoreDaily(const DailyCalendar& daily);

    // None until the currency has a value of record: the first one stored is the starting
    // purse, neither earned nor spent.
    std::optional<float> _lastCurrency;
    bool _wordSinceWin = false;  // a word was found in this scene since the last finish
    Engine::EventToken _finished = 0;
    Engine::EventToken _dailyWon = 0;
    Engine::EventToken _currency = 0;
    Engine::EventToken _word = 0;
    Engine::EventToken _placed = 0;
};

}  // namespace Zephyrtiles
