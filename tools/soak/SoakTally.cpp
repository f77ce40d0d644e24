/*
 * Turns a running game into counts by comparing each frame with the one before. Observe first lets
 * FollowHub notice a new scene load, then reads the level record, the tools, the board and the
 * HUD, adds what changed and keeps the readings for the next call. Wins, fails and restarts come
 * from hub events instead, and pauses from CountPause. Observe has to run after every frame, since
 * a change that comes and goes between two calls is not seen.
 */
#include "soak/SoakTally.h"

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "input/TutorialManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/CanvasController.h"
#include "ui/TipGuide.h"

namespace Zephyrtiles {

// Adds up the counts of several runs field by field; a new counter needs a line here and one in
// Named.
SoakTally::Counts& SoakTally::Counts::operator+=(const Counts& other) {
    words += other.words;
    deals += other.deals;
    hammers += other.hammers;
    hammerPanels += other.hammerPanels;
    letterPanels += other.letterPanels;
    purchases += other.purchases;
    locks += other.locks;
    tips += other.tips;
    wins += other.wins;
    fails += other.fails;
    restarts += other.restarts;
    nextLevels += other.nextLevels;
    retries += other.retries;
    tutorials += other.tutorials;
    pauses += other.pauses;
    return *this;
}

std::vector<std::pair<std::string, long>> SoakTally::Counts::Named() const {
    return {{"words completed", words},
            {"deals", deals},
            {"hammer uses", hammers},
            {"hammer panels opened", hammerPanels},
            {"letter panels opened", letterPanels},
            {"purchases", purchases},
            {"locks opened", locks},
            {"tips shown", tips},
            {"levels won", wins},
            {"levels failed", fails},
            {"restarts", restarts},
            {"next levels", nextLevels},
            {"retries", retries},
            {"tutorials completed", tutorials},
            {"pauses", pauses}};
}

// Acts once per scene load and needs a current world. The subscriptions capture this, so the tally
// must stay at its address while the hub can still raise events.
void SoakTally::FollowHub() {
    Engine::World* world = Engine::World::Current();
    if (world->sceneLoadCount() == _sceneLoad)
        return;
    _sceneLoad = world->sceneLoadCount();
    // Makes Observe take the new scene's first readings as a baseline instead of comparing them
    // with the old scene's.
    _started = false;
    EventManager* hub = EventManager::instance;
    if (hub == nullptr)
        return;
    // The hub dies with its scene, and these subscriptions with it.
    hub->AddOnFinishLevel([this](bool isWin) { ++(isWin ? _counts.wins : _counts.fails); });
    hub->OnClickRestartButton += [this] { ++_counts.restarts; };
    const PlayerProgress* progress = PlayerProgress::instance;
    const int level = progress != nullptr ? progress->CurrentLevel() : -1;
    // The level kept from the last scene with a hub tells the loads apart: after level 4, a load
    // at 5 is a next level and one at 4 a retry. The first such scene finds -1 and counts as
    // neither.
    if (_currentLevel >= 0)
        ++(level > _currentLevel ? _counts.nextLevels : _counts.retries);
    _currentLevel = level;
}

void SoakTally::Observe() {
    FollowHub();
    const LevelManager* levels = LevelManager::instance;
    if (levels == nullptr || levels->currentLevel == nullptr || GridManager::Instance == nullptr ||
        CanvasController::instance == nullptr)
        return;
    const LevelDatas& record = levels->currentLevel->LevelDatas;
    const CanvasController* hud = CanvasController::instance;
    int locked = 0;
    // Only active cells count as locked, so a locked cell that turns inactive also lowers the
    // number.
    for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers)
        locked += cell->IsActive && cell->IsLock ? 1 : 0;
    const int dealCount = DealButtonController::Instance->GetCurrentUseCount();
    const int hammerCount = HammerController::Instance->GetCurrentUseCount();
    const int purchases = record.ExtraHammerUseCount + record.ExtraLetterUseCount;
    const bool hammerPanel = hud->hammerPanel.object->activeInHierarchy();
    const bool letterPanel = hud->letterPanel.object->activeInHierarchy();
    const bool tipShown = TipGuide::instance != nullptr && TipGuide::instance->Showing();
    const bool tutorialDone = TutorialManager::Instance->TutorialDone;
    // The first look at a scene only stores readings, so a tutorial that was already done is not
    // counted as completed.
    if (_started) {
        // A restart sets the counters back; only rises count.
        _counts.words += record.CompletedCount > _completed ? 1 : 0;
        // Uses add their difference, so 3 to 5 adds 2, while words above add at most one per
        // frame.
        _counts.deals += dealCount > _dealCount ? dealCount - _dealCount : 0;
        _counts.hammers += hammerCount > _hammerCount ? hammerCount - _hammerCount : 0;
        _counts.purchases += purchases > _purchases ? purchases - _purchases : 0;
        _counts.locks += locked < _locked ? _locked - locked : 0;
        // Panels, tips and the tutorial count on the change from false to true: a panel open for
        // 30 frames counts once.
        _counts.hammerPanels += hammerPanel && !_hammerPanel ? 1 : 0;
        _counts.letterPanels += letterPanel && !_letterPanel ? 1 : 0;
        _counts.tips += tipShown && !_tipShown ? 1 : 0;
        _counts.tutorials += tutorialDone && !_tutorialDone ? 1 : 0;
    }
    // Stored after falls too: when a restart takes a count from 5 to 0, the next use is measured
    // from 0.
    _started = true;
    _completed = record.CompletedCount;
    _dealCount = dealCount;
    _hammerCount = hammerCount;
    _purchases = purchases;
    _locked = locked;
    _hammerPanel = hammerPanel;
    _letterPanel = letterPanel;
    _tipShown = tipShown;
    _tutorialDone = tutorialDone;
}

}  // namespace Zephyrtiles
