#pragma once

#include <memory>
#include <vector>

#include "data/GridData.h"
#include "data/LevelData.h"
#include "data/WordAreaData.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Zephyrtiles {

// Owns the level assets and the current level: builds it when the level starts, resets a level's
// progress on request and decides when the level is finished.
class LevelManager : public Engine::Component {
public:
    static inline LevelManager* instance = nullptr;

    LevelData* currentLevel = nullptr;
    std::shared_ptr<Zephyrtiles::GridData> GridData;
    std::shared_ptr<Zephyrtiles::WordAreaData> WordAreaData;
    std::vector<std::shared_ptr<LevelData>> levels;

    void LoadData();
    void GenerateLevel(LevelData& level, Zephyrtiles::GridData& gridData,
                       Zephyrtiles::WordAreaData& wordAreaData);
    void ResetLevel(int levelIndex);
    void CheckLevelFinish();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInformation();
    Engine::Routine FinishAWonLevel();
    void KeepStoredLevelInList();
};

}  // namespace Zephyrtiles
