#pragma once

#include <string>
#include <vector>

namespace Zephyrtiles {

// One board cell: its layout, its lock and its stack of letters.
struct DealWordCard {
    std::string Name;
    int Index = 0;  // position in DealWordCards and in the board's cell order
    bool IsActive = false;
    bool IsLock = false;
    std::vector<std::string> LinkedLetters;  // bottom card first
    int Row = 0;
    int Column = 0;
    int LockCoinAmount = 0;

    friend bool operator==(const DealWordCard&, const DealWordCard&) = default;
};

}  // namespace Zephyrtiles
