#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelDisplay.h"
#include "core/LevelSource.h"
#include "core/StarRule.h"
#include "data/GridData.h"
#include "data/LevelData.h"
#include "data/WordAreaData.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Zephyrtiles {

// Owns the level assets and the current level: builds it when the level starts, resets a level's
// progress on request, decides when the level is finished, and carries out the next-level and
// restart flows.
class LevelManager : public Engine::Component {
public:
    static inline LevelManager* instance = nullptr;

    LevelData* currentLevel = nullptr;
    std::shared_ptr<Zephyrtiles::GridData> GridData;
    std::shared_ptr<Zephyrtiles::WordAreaData> WordAreaData;
    std::vector<std::shared_ptr<LevelData>> levels;
    LevelDisplay* display = nullptr;  // the scene's HUD
    // The session's: generated levels, and whether this scene plays the daily puzzle. None:
    // the authored levels alone.
    LevelSource* source = nullptr;

    // What the current level's play leaned on that its record does not keep: counted from the
    // level's start or restart in this scene, and forgotten by a relaunch.
    struct PlayTally {
        int bins = 0;
        int tipsBought = 0;
    };
    PlayTally tally;

    void LoadData();
    void GenerateLevel(LevelData& level, Zephyrtiles::GridData& gridData,
                       Zephyrtiles::WordAreaData& wordAreaData);
    void ResetLevel(int levelIndex);
    void CheckLevelFinish();
    // Empties the board and the word area, moves the counters on, resets the finished level's
    // record, saves, and reloads the game scene for the next level.
    void NextLevel();
    // Plays the current level again in place: its record reset and saved, its words dealt anew
    // and both tools back to their full allowance.
    void RestartLevel();
    // Whether a restart would lose anything: a word found, a card in a slot, a card thrown away,
    // a deal or a hammer use.
    bool HasProgress() const;
    // The current level's play, as the stars count it.
    StarRule::Play Play() const;

    // The position in levels of the level this scene plays: the level counter's on the normal
    // levels. Once next level has moved the counter on, the one that the next scene plays.
    int CurrentLevelIndex() const;
    // How many entries of levels, from the first, are authored: past them is the level made for
    // this scene (the generated level or the daily puzzle).
    std::size_t AuthoredLevelCount() const { return authoredCount; }
    bool IsGenerated() const;
    // The day of the daily puzzle this scene plays; none on the normal levels.
    std::optional<Engine::CalendarDate> DailyPlaying() const;
    static bool DailyWon(Engine::CalendarDate day);
    // Keeps the normal level as it stands in its save set and opens the daily puzzle of the day
    // in the next game scene. Nothing when the scene plays the daily already.
    void PlayDaily(Engine::CalendarDate day);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInformation();
    void AddLevelMadeForTheScene();
    void RecordDailyWin();

    std::size_t authoredCount = 0;
    Engine::Routine FinishAWonLevel();
};

}  // namespace Zephyrtiles
