#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "soak/SoakInvariants.h"
#include "soak/SoakTally.h"

namespace Zephyrtiles {

// One seed of the soak: a fresh data folder, the game started from its boot scene in-process
// and headless with the engine's generator seeded, played by the random player for a number of
// frames with every invariant checked after each frame.
class SoakRun {
public:
    struct Options {
        std::filesystem::path assetDir;
        std::uint32_t seed = 1;
        long frames = 10000;
        bool stateAtEnd = false;        // keep the state JSON of the last frame played
        std::ostream* trace = nullptr;  // the player's touches and moves, frame by frame
    };
    struct Result {
        bool started = false;
        std::string error;  // why the game did not start
        long frames = 0;    // frames played
        std::optional<SoakInvariants::Failure> failure;
        std::string state;  // with stateAtEnd
        int startLevel = 0;
        bool tutorial = false;
        SoakTally::Counts counts;
    };

    static Result Play(const Options& options);
};

}  // namespace Zephyrtiles
