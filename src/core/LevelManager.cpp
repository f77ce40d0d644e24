#include "core/LevelManager.h"

#include "platform/time/Routine.h"

#include "board/GridManager.h"
#include "board/LetterPoolManager.h"
#include "core/EventManager.h"
#include "data/DataManager.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "input/TutorialManager.h"
#include "platform/services/Debug.h"
#include "ui/CanvasController.h"
#include "words/VocabularyController.h"
#include "words/WordAreaManager.h"

namespace Zephyrtiles {

void LevelManager::Awake() {
    instance = this;
    EventManager::instance->OnStartLevel += [this] { LoadData(); };
    // The HUD restored the level index in its own Awake, which runs before this one (the HUD is
    // created first); mended here, before any Start shows it.
    KeepStoredLevelInList();
}

// A stored level index outside the list (a damaged preference file, or a later version that ships
// fewer levels) would make every start fail at the same place. Below the list the game starts at
// the first level; past it, it goes on where the loop after the last level would have taken it.
void LevelManager::KeepStoredLevelInList() {
    CanvasController* hud = CanvasController::instance;
    const int stored = hud->Level();
    const int count = static_cast<int>(levels.size());
    if (stored >= 0 && stored < count)
        return;
    const int mended = stored < 0 ? 0 : hud->loopStartLevel;
    hud->SetLevel(mended);
    Engine::Debug::Diagnostic("preference \"" + CanvasController::kLevelKey + "\" is " +
                              std::to_string(stored) + ", outside the " + std::to_string(count) +
                              " levels; continuing at level index " + std::to_string(mended));
}

void LevelManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void LevelManager::LoadData() {
    currentLevel = levels[static_cast<std::size_t>(CanvasController::instance->Level())].get();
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
        CanvasController::instance->DeactivateTutorialHand();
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

void LevelManager::SetInformation() {
    const LevelDatas& record = currentLevel->LevelDatas;
    float value =
        static_cast<float>(record.CompletedCount) / static_cast<float>(record.TotalLetterCount);
    CanvasController::instance->SetSliderValue(value);
}

}  // namespace Zephyrtiles
