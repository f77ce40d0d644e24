#include "core/PlayerStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/EventManager.h"
#include "core/PlayerProgress.h"
#include "data/LetterText.h"
#include "input/InteractionController.h"
#include "platform/services/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/CalendarDate.h"
#include "words/CheckButtonController.h"

using Engine::PlayerPrefs;

namespace Zephyrtiles {

namespace {

// A count of record: a damaged store's negative one reads as none.
int Count(const std::string& key) {
    return std::max(0, PlayerPrefs::GetInt(key, 0));
}

// Adds to a count, stopping at the int range.
void Add(const std::string& key, long long amount) {
    const long long sum = static_cast<long long>(Count(key)) + amount;
    PlayerPrefs::SetInt(
        key, static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

int Today() {
    return static_cast<int>(Engine::CalendarDate::Today().DayNumber());
}

}  // namespace

void PlayerStatistics::Awake() {
    instance = this;
    for (const std::string* key :
         {&kLevelsWonKey, &kWordsFoundKey, &kLettersPlacedKey, &kCoinsEarnedKey, &kCoinsSpentKey,
          &kDailyStreakKey, &kDailyBestKey, &kDailyDaysKey}) {
        if (const int stored = PlayerPrefs::GetInt(*key, 0); stored < 0) {
            Engine::Debug::Diagnostic("preference \"" + *key + "\" is " + std::to_string(stored) +
                                      ", expected 0 or more; taken as 0");
            PlayerPrefs::SetInt(*key, 0);
        }
    }
    if (EventManager* hub = EventManager::instance) {
        // A level opened again from the save of its win shows that win once more: only a win
        // that a word found in this scene brought about is a new one.
        _finished = hub->AddOnFinishLevel([this](bool isWin) {
            if (isWin && _wordSinceWin)
                CountWin();
            _wordSinceWin = false;
        });
        _dailyWon = hub->OnDailyWon +=
            [this](Engine::CalendarDate day) { CountDailyWin(static_cast<int>(day.DayNumber())); };
    }
    if (PlayerProgress* progress = PlayerProgress::instance)
        _currency = progress->OnCurrencyChanged += [this](float stored) { CountCurrency(stored); };
}

// The hub and the player's progress are made before this component; the word check and the
// touch dispatcher after it, so they are reached once every component has woken.
void PlayerStatistics::Start() {
    // Read here, after a fixed-level start may have wiped the store.
    if (PlayerPrefs::HasKey(PlayerProgress::kCurrencyKey) && PlayerProgress::instance != nullptr)
        _lastCurrency = PlayerProgress::instance->Currency();
    if (CheckButtonController* check = CheckButtonController::Instance)
        _word = check->OnWordFound += [this](std::string word) { CountWord(word); };
    if (InteractionController* input = InteractionController::instance)
        _placed = input->OnLetterPlaced += [this] { CountLetterPlaced(); };
}

void PlayerStatistics::OnDestroy() {
    if (EventManager* hub = EventManager::instance) {
        hub->RemoveOnFinishLevel(_finished);
        hub->OnDailyWon -= _dailyWon;
    }
    if (PlayerProgress* progress = PlayerProgress::instance)
        progress->OnCurrencyChanged -= _currency;
    if (CheckButtonController* check = CheckButtonController::Instance)
        check->OnWordFound -= _word;
    if (InteractionController* input = InteractionController::instance)
        input->OnLetterPlaced -= _placed;
    if (instance == this)
        instance = nullptr;
}

int PlayerStatistics::LevelsWon() const {
    return Count(kLevelsWonKey);
}
int PlayerStatistics::WordsFound() const {
    return Count(kWordsFoundKey);
}
std::string PlayerStatistics::LongestWord() const {
    return PlayerPrefs::GetString(kLongestWordKey);
}
int PlayerStatistics::LettersPlaced() const {
    return Count(kLettersPlacedKey);
}
int PlayerStatistics::CoinsEarned() const {
    return Count(kCoinsEarnedKey);
}
int PlayerStatistics::CoinsSpent() const {
    return Count(kCoinsSpentKey);
}

DailyCalendar PlayerStatistics::Daily() const {
    DailyCalendar daily;
    daily.streak = Count(kDailyStreakKey);
    daily.best = std::max(Count(kDailyBestKey), daily.streak);
    daily.lastDay = PlayerPrefs::GetInt(kDailyLastDayKey, 0);
    daily.days = static_cast<std::uint32_t>(Count(kDailyDaysKey)) & DailyCalendar::kDaysMask;
    return daily;
}

int PlayerStatistics::DailyStreak() const {
    return Daily().StreakOn(Today());
}

bool PlayerStatistics::DailyDoneToday() const {
    return Daily().WonOn(Today());
}

void PlayerStatistics::CountWin() {
    Add(kLevelsWonKey, 1);
}

// The longest word is the first found of its length: a tie keeps the one already there.
void PlayerStatistics::CountWord(const std::string& word) {
    _wordSinceWin = true;
    Add(kWordsFoundKey, 1);
    if (SplitUtf8(word).size() > SplitUtf8(LongestWord()).size())
        PlayerPrefs::SetString(kLongestWordKey, word);
}

void PlayerStatistics::CountLetterPlaced() {
    Add(kLettersPlacedKey, 1);
}

void PlayerStatistics::CountDailyWin(int dayNumber) {
    DailyCalendar daily = Daily();
    daily.Win(dayNumber);
    StoreDaily(daily);
}

void PlayerStatistics::StoreDaily(const DailyCalendar& daily) {
    PlayerPrefs::SetInt(kDailyStreakKey, daily.streak);
    PlayerPrefs::SetInt(kDailyBestKey, daily.best);
    PlayerPrefs::SetInt(kDailyLastDayKey, daily.lastDay);
    PlayerPrefs::SetInt(kDailyDaysKey, static_cast<int>(daily.days));
}

// A rise of the purse is earned (a found word's pay, the currency count-up) and a fall spent (a
// purchase, a lock, the tip), in whole coins, so that a count-up which drops a fraction of a coin
// spends nothing. The first value of record, and a damaged one mended to 0 (which reads as 0
// already), move nothing.
void PlayerStatistics::CountCurrency(float stored) {
    if (_lastCurrency) {
        // A float purse may hold far more than a count can: the change is bounded.
        const double change = std::clamp(std::trunc(static_cast<double>(stored)) -
                                             std::trunc(static_cast<double>(*_lastCurrency)),
                                         -1e15, 1e15);
        if (change > 0)
            Add(kCoinsEarnedKey, static_cast<long long>(change));
        else if (change < 0)
            Add(kCoinsSpentKey, static_cast<long long>(-change));
    }
    _lastCurrency = stored;
}

}  // namespace Zephyrtiles
