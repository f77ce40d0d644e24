#include "core/LevelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/time/Routine.h"

#include "board/GridManager.h"
#include "board/LetterPoolManager.h"
#include "core/EventManager.h"
#include "core/PlayerProgress.h"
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
    // The HUD restored the level index in its own Awake, which runs before this one (the HUD is
    // created first); mended here, before any Start shows it.
    PlayerProgress::instance->KeepLevelWithin(static_cast<int>(levels.size()));
}

void LevelManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void LevelManager::LoadData() {
    currentLevel = levels[static_cast<std::size_t>(PlayerProgress::instance->Level())].get();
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
    if (currentLevel->LevelDatas.LevelIndex == 1) {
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
    if (record.CompletedCount >= record.TotalLetterCount)
        EventManager::instance->FinishLevel(true);
}

void LevelManager::NextLevel() {
    GridManager::Instance->ResetAllHandler(false);
    WordAreaManager::Instance->ResetAllHandler(false);
    const int finished = PlayerProgress::instance->AdvanceLevel();
    ResetLevel(finished);
    // The level counters are saved with the records they index.
    DataManager::Instance->SaveEverything();
    Engine::SceneManager::LoadScene(SceneIndex::kGame);
}

void LevelManager::RestartLevel() {
    GridManager::Instance->ResetAllHandler(false);
    WordAreaManager::Instance->ResetAllHandler(false);
    ResetLevel(PlayerProgress::instance->Level());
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
