#pragma once

#include "data/LevelDatas.h"

namespace Zephyrtiles {

// The authored asset of one level.
struct LevelData {
    Zephyrtiles::LevelDatas LevelDatas;

    friend bool operator==(const LevelData&, const LevelData&) = default;
};

}  // namespace Zephyrtiles
