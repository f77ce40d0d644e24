#pragma once

#include <functional>
#include <optional>

#include "data/LevelData.h"
#include "platform/time/CalendarDate.h"

namespace Zephyrtiles {

// Where the levels beyond the authored ones come from, and which kind the game scene plays. It
// lives with the session, not the scene: the daily puzzle is chosen in one game scene and played
// in the next one.
struct LevelSource {
    // The generated level that is played as level levelNumber (counted from 1, as the HUD counts).
    std::function<LevelData(int levelNumber)> generate;
    // The daily puzzle of a day.
    std::function<LevelData(Engine::CalendarDate day)> daily;
    // Set: the game scene plays that day's daily puzzle, in a save set of its own.
    std::optional<Engine::CalendarDate> dailyPlaying;
};

}  // namespace Zephyrtiles
