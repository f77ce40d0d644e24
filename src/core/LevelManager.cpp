#include "core/LevelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/time/Routine.h"

#include "board/GridManager.h"
#include "board/LetterPoolManager.h"
#include "core/EventManager.h"
#include "core/PlayerProgress.h"
#include "core/PlayerStatistics.h"
#include "core/SceneIndex.h"
#include "data/DataManager.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "input/TutorialManager.h"
#include "platform/scene/SceneManager.h"
#include "words/VocabularyController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

void LevelManager::Awake() {
    instance = this;
    EventManager::instance->OnStartLevel += [this] { LoadData(); };
    authoredCount = levels.size();
    if (DailyPlaying()) {
        AddLevelMadeForTheScene();
        return;
    }
    PlayerProgress& progress = *PlayerProgress::instance;
    progress.SetGeneratedLevel(
        source != nullptr && source->generate ? static_cast<int>(authoredCount) : -1);
    // The HUD restored the level index in its own Awake, which runs before this one (the HUD is
    // created first); mended here, before any Start shows it.
    progress.KeepLevelWithin(static_cast<int>(authoredCount));
    if (progress.Level() == progress.GeneratedLevel())
        AddLevelMadeForTheScene();
}

// The daily puzzle plays alone; a generated level plays after the authored ones, at the one
// index that every generated level shares, so the save files hold one record more at most.
void LevelManager::AddLevelMadeForTheScene() {
    if (const std::optional<Engine::CalendarDate> day = DailyPlaying()) {
        levels = {std::make_shared<LevelData>(source->daily(*day))};
        authoredCount = 0;
        return;
    }
    // Counted as the HUD counts it, so level N is the same level for every player.
    const int number = PlayerProgress::instance->CurrentLevel() + 1;
    auto level = std::make_shared<LevelData>(source->generate(number));
    levels.push_back(std::move(level));
}

int LevelManager::CurrentLevelIndex() const {
    return DailyPlaying() ? 0 : PlayerProgress::instance->Level();
}

// The level made for the scene is there only when the scene plays it.
bool LevelManager::IsGenerated() const {
    return levels.size() > authoredCount;
}

std::optional<Engine::CalendarDate> LevelManager::DailyPlaying() const {
    if (source == nullptr || !source->daily)
        return std::nullopt;
    return source->dailyPlaying;
}

// The player's calendar of daily wins is the one record of them.
bool LevelManager::DailyWon(Engine::CalendarDate day) {
    const PlayerStatistics* statistics = PlayerStatistics::instance;
    return statistics != nullptr && statistics->Daily().WonOn(static_cast<int>(day.DayNumber()));
}

void LevelManager::PlayDaily(Engine::CalendarDate day) {
    if (source == nullptr || !source->daily || DailyPlaying())
        return;
    // As a pause would: the level is kept as it stands, board and slots, in its own save set.
    DataManager::Instance->SaveEverything();
    source->dailyPlaying = day;
    Engine::SceneManager::LoadScene(SceneIndex::kGame);
}

// Once a day: a won daily opened again from its save shows its win again, without a second one.
void LevelManager::RecordDailyWin() {
    const std::optional<Engine::CalendarDate> day = DailyPlaying();
    if (!day || DailyWon(*day))
        return;
    EventManager::instance->OnDailyWon.Invoke(*day);
}

void LevelManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void LevelManager::LoadData() {
    const std::size_t index =
        DailyPlaying() ? 0 : static_cast<std::size_t>(PlayerProgress::instance->Level());
    currentLevel = levels[index].get();
    // Saved records replace the authored ones before anything is built from them.
    DataManager::Instance->LoadData();
    GenerateLevel(*currentLevel, *GridData, *WordAreaData);
    VocabularyController::Instance->LoadLevelWords(currentLevel->LevelDatas.LevelWords);
    const LevelDatas& record = currentLevel->LevelDatas;
    HammerController::Instance->SetCurrentUseCount(record.HammerCurrentUseCount,
                                                   record.ExtraHammerUseCount);
    DealButtonController::Instance->SetCurrentUseCount(record.CurrentLetterCount,
                                                       record.ExtraLetterUseCount);
    SetInformation();
    if (currentLevel->LevelDatas.LevelIndex == 1 && !IsGenerated()) {
        TutorialManager::Instance->StartTutorial();
    } else {
        display->DeactivateTutorialHand();
    }
    // The finish saves a won level before the player presses next. Opened again from that save,
    // it would show an empty board with nothing left to do: show its win instead, once the level
    // has started, so that next leads on.
    if (record.CompletedCount >= record.TotalLetterCount)
        StartCoroutine(FinishAWonLevel());
}

Engine::Routine LevelManager::FinishAWonLevel() {
    co_await Engine::NextFrame{};
    CheckLevelFinish();
}

void LevelManager::GenerateLevel(LevelData& level, Zephyrtiles::GridData& gridData,
                                 Zephyrtiles::WordAreaData& wordAreaData) {
    LetterPoolManager::Instance->PrepareLetters();
    WordAreaManager::Instance->GenerateWordArea(wordAreaData, level);
    // The board also deals the level's words when the level has not been started before.
    GridManager::Instance->GenerateGrid(gridData, level);
}

void LevelManager::ResetLevel(int levelIndex) {
    LevelDatas& record = levels[static_cast<std::size_t>(levelIndex)]->LevelDatas;
    record.CompletedCount = 0;
    record.HammerCurrentUseCount = 0;
    record.ExtraHammerUseCount = 0;
    record.CurrentLetterCount = 0;
    record.ExtraLetterUseCount = 0;
    record.StartBefore = false;
    for (LevelWords& word : record.LevelWords) word.IsFind = false;
    SetInformation();
}

void LevelManager::CheckLevelFinish() {
    const LevelDatas& record = currentLevel->LevelDatas;
    if (record.CompletedCount >= record.TotalLetterCount) {
        RecordDailyWin();
        EventManager::instance->FinishLevel(true);
    }
}

void LevelManager::NextLevel() {
    GridManager::Instance->ResetAllHandler(false);
    WordAreaManager::Instance->ResetAllHandler(false);
    if (DailyPlaying()) {
        // Back to the normal level, where it was left; the counters stay where they are.
        ResetLevel(CurrentLevelIndex());
        DataManager::Instance->SaveEverything();
        source->dailyPlaying.reset();
        Engine::SceneManager::LoadScene(SceneIndex::kGame);
        return;
    }
    const int finished = PlayerProgress::instance->AdvanceLevel();
    ResetLevel(finished);
    // The level counters are saved with the records they index.
    DataManager::Instance->SaveEverything();
    Engine::SceneManager::LoadScene(SceneIndex::kGame);
}

void LevelManager::RestartLevel() {
    GridManager::Instance->ResetAllHandler(false);
    WordAreaManager::Instance->ResetAllHandler(false);
    ResetLevel(CurrentLevelIndex());
    DataManager::Instance->SaveEverything();
    // The save holds the emptied board; the new deal goes into the next one.
    GridManager::Instance->GenerateLevelWords(*currentLevel);
    HammerController::Instance->SetCurrentUseCount(0, 0);
    DealButtonController::Instance->SetCurrentUseCount(0, 0);
    tally = {};
}

bool LevelManager::HasProgress() const {
    if (currentLevel == nullptr)
        return false;
    const LevelDatas& record = currentLevel->LevelDatas;
    if (record.CompletedCount != 0 || record.HammerCurrentUseCount != 0 ||
        record.ExtraHammerUseCount != 0 || record.CurrentLetterCount != 0 ||
        record.ExtraLetterUseCount != 0 || tally.bins != 0)
        return true;
    const WordAreaManager* words = WordAreaManager::Instance;
    if (words == nullptr)
        return false;
    for (const WordHandler* slot : words->WordHandlers) {
        if (slot->IsFull)
            return true;
    }
    return false;
}

StarRule::Play LevelManager::Play() const {
    StarRule::Play play;
    play.bins = tally.bins;
    if (currentLevel == nullptr)
        return play;
    const LevelDatas& record = currentLevel->LevelDatas;
    // The record keeps the uses made less the uses bought; a purchase bought perPurchase uses.
    const std::int64_t strikes =
        std::int64_t{record.HammerCurrentUseCount} +
        std::int64_t{record.ExtraHammerUseCount} * HammerController::Instance->Rule().perPurchase;
    play.strikes =
        static_cast<int>(std::clamp<std::int64_t>(strikes, 0, std::numeric_limits<int>::max()));
    const std::int64_t purchases =
        std::int64_t{record.ExtraHammerUseCount} + record.ExtraLetterUseCount + tally.tipsBought;
    play.purchases =
        static_cast<int>(std::clamp<std::int64_t>(purchases, 0, std::numeric_limits<int>::max()));
    return play;
}

void LevelManager::SetInformation() {
    const LevelDatas& record = currentLevel->LevelDatas;
    float value =
        static_cast<float>(record.CompletedCount) / static_cast<float>(record.TotalLetterCount);
    display->SetSliderValue(value);
}

}  // namespace Zephyrtiles
