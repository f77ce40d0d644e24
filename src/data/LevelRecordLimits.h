#pragma once

#include "data/ToolRule.h"

namespace Zephyrtiles {

// What bounds a level's saved progress beyond the level itself: the two tools' rules and the
// most letters one check can complete (the number of word-area slots).
struct LevelRecordLimits {
    ToolRule deal;
    ToolRule hammer;
    int longestWord = 0;
};

}  // namespace Zephyrtiles
