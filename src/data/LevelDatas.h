#pragma once

#include <vector>

#include "data/LevelWords.h"

namespace Zephyrtiles {

// A level's authored values and its progress; saved whole.
struct LevelDatas {
    int LevelIndex = 0;
    int TotalLetterCount = 0;
    int CompletedCount = 0;
    int HammerCurrentUseCount = 0;
    int ExtraHammerUseCount = 0;
    int CurrentLetterCount = 0;
    int ExtraLetterUseCount = 0;
    bool StartBefore = false;
    // Qualified: the member shares its type's name.
    std::vector<Zephyrtiles::LevelWords> LevelWords;

    friend bool operator==(const LevelDatas&, const LevelDatas&) = default;
};

}  // namespace Zephyrtiles
