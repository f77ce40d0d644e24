#pragma once

#include <string>

namespace Zephyrtiles {

// One word-area slot.
struct WordAreaCard {
    std::string Name;
    int Index = 0;  // position in WordAreaCards and in the slot order
    bool IsActive = false;
    bool IsLock = false;
    int LockLevelCount = 0;  // locked while the level's LevelIndex is below this
    bool IsFull = false;
    int Row = 0;
    int Column = 0;
    std::string Letter;  // empty when the slot is empty

    friend bool operator==(const WordAreaCard&, const WordAreaCard&) = default;
};

}  // namespace Zephyrtiles
