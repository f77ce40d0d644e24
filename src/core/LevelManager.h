#pragma once

#include <memory>
#include <vector>

#include "core/LevelDisplay.h"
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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInformation();
    Engine::Routine FinishAWonLevel();
};

}  // namespace Zephyrtiles
