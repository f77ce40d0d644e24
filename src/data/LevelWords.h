#pragma once

#include <string>

namespace Zephyrtiles {

// One target word of a level.
struct LevelWords {
    std::string Word;
    bool IsFind = false;  // completed in this level

    friend bool operator==(const LevelWords&, const LevelWords&) = default;
};

}  // namespace Zephyrtiles
