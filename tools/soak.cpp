// Plays seeded games in-process and headless with a random player, and checks after every frame
// that the game's bookkeeping still holds (see tools/soak/SoakInvariants.h). A failure names the
// seed, the frame and the invariant; --seed S --until FRAME plays that seed again to that frame
// and prints the game's state there.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/headless/HeadlessDriver.h"
#include "scenes/AssetFolder.h"
#include "soak/SoakRun.h"

namespace {

using Zephyrtiles::SoakRun;
using Zephyrtiles::SoakTally;

// Goes to standard output for --help, and to standard error below the message when the arguments
// are refused.
constexpr const char* kUsage =
    "usage: soak [--seeds N] [--frames F] [--first-seed K] [--assets DIR]\n"
    "       soak --seed S [--until FRAME] [--trace] [--assets DIR]\n"
    "  --seeds N       games to play, one a seed (default 100)\n"
    "  --frames F      frames each game plays (default 10000, 1/60 s each)\n"
    "  --first-seed K  the first seed (default 1); the games play seeds K to K+N-1\n"
    "  --seed S        plays seed S alone\n"
    "  --until FRAME   with --seed: stops after that frame and prints the state there as JSON\n"
    "  --trace         with --seed: prints the player's touches and moves, frame by frame\n"
    "  --assets DIR    the game's assets (default: those beside the program)\n"
    "Exit status: 0 no invariant failed, 1 an invariant failed, 2 bad arguments or a game\n"
    "that cannot start.\n";

// The defaults stand for options that are not given. -1 can mark an absent --seed or --until
// because the accepted ranges start at 0 and at 1.
struct Arguments {
    long seeds = 100;
    long frames = 10000;
    long firstSeed = 1;
    long seed = -1;   // -1: not given
    long until = -1;  // -1: not given
    bool trace = false;
    std::optional<std::string> assetFlag;  // --assets; else the ones beside the program
    std::string assetDir;                   // the folder found from either
};

// Returns false with error set at the first argument it refuses. The fields are written as the
// flags are met, even with a number that then proves out of range, so a caller must not use them
// after false. When a flag is repeated, the last value counts.
bool ParseArguments(int argc, char** argv, Arguments& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Leaves the program as soon as it is met, so the arguments after it are not checked.
        if (flag == "--help" || flag == "-h") {
            std::cout << kUsage;
            std::exit(0);
        }
        struct Number {
            const char* name;
            long* value;
            long low;
            long high;
        };
        // Each row points into the caller's Arguments and gives the inclusive range of its value.
        // Seeds end at 4294967295 because main casts them to std::uint32_t.
        const Number numbers[] = {
            {"--seeds", &a.seeds, 1, 1000000},
            {"--frames", &a.frames, 1, 1000000000},
            {"--first-seed", &a.firstSeed, 0, 4294967295L},
            {"--seed", &a.seed, 0, 4294967295L},
            {"--until", &a.until, 1, 1000000000},
        };
        // Taken before the test for a following value, since --trace has none and may stand last
        // on the command line.
        if (flag == "--trace") {
            a.trace = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = flag + ": expects a value";
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--assets") {
            a.assetFlag = value;
            continue;
        }
        bool known = false;
        for (const Number& number : numbers) {
            if (flag != number.name)
                continue;
            known = true;
            // ParseInt writes straight into the Arguments field, so the range is tested on the
            // stored number.
            if (!Engine::HeadlessDriver::ParseInt(value, *number.value) ||
                *number.value < number.low || *number.value > number.high) {
                error = flag + ": expects a whole number from " + std::to_string(number.low) +
                        " to " + std::to_string(number.high) + ", got '" + value + "'";
                return false;
            }
        }
        if (!known) {
            error = "unknown option '" + flag + "'";
            return false;
        }
    }
    // Checked after the loop so that --seed may come before or after the flags that need it.
    if ((a.until >= 0 || a.trace) && a.seed < 0) {
        error = std::string(a.trace ? "--trace" : "--until") + ": needs --seed";
        return false;
    }
    // The last seed played is firstSeed + seeds - 1. From 4294967200, 96 games end exactly at
    // 4294967295 and pass; the default of 100 would end at 4294967299 and is refused.
    if (a.firstSeed + a.seeds - 1 > 4294967295L) {
        error = "--first-seed, --seeds: the seeds pass 4294967295";
        return false;
    }
    return true;
}

// The frame is the number of frames the run had played when it stopped, so the printed --until
// ends the replay on the failing frame.
void PrintFailure(std::uint32_t seed, long frame, const Zephyrtiles::SoakInvariants::Failure& f) {
    std::cout << "soak: seed " << seed << " frame " << frame << ": invariant " << f.invariant
              << " failed: " << f.detail << "\n"
              << "soak: replay with: soak --seed " << seed << " --until " << frame << "\n";
}

void PrintCounts(const SoakTally::Counts& counts) {
    std::cout << "reached:";
    bool first = true;
    for (const auto& [name, count] : counts.Named()) {
        std::cout << (first ? " " : ", ") << name << " " << count;
        first = false;
    }
    std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Arguments a;
    std::string error;
    if (!ParseArguments(argc, argv, a, error)) {
        std::cerr << "soak: " << error << "\n" << kUsage;
        return 2;
    }
    std::filesystem::path found;
    if (!Zephyrtiles::AssetFolder::Resolve(a.assetFlag, argv[0], found, error)) {
        std::cerr << "soak: " << error << "\n";
        return 2;
    }
    a.assetDir = found.string();
    const bool single = a.seed >= 0;
    const long first = single ? a.seed : a.firstSeed;
    const long count = single ? 1 : a.seeds;
    // With --seed, --until takes the place of --frames; without --until, a single seed still plays
    // the --frames length.
    const long frames = single && a.until > 0 ? a.until : a.frames;
    std::cerr << "soak: seeds " << first << " to " << first + count - 1 << ", " << frames
              << " frames each\n";

    SoakTally::Counts totals;
    long played = 0;
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    // A failed invariant is counted and the next seed is played, while a game that cannot start
    // ends the whole run at once with status 2 and no summary.
    for (long i = 0; i < count; ++i) {
        SoakRun::Options options;
        options.assetDir = a.assetDir;
        options.seed = static_cast<std::uint32_t>(first + i);
        options.frames = frames;
        options.stateAtEnd = single && a.until > 0;
        options.trace = a.trace ? &std::cout : nullptr;
        const SoakRun::Result result = SoakRun::Play(options);
        if (!result.started) {
            std::cerr << "soak: the game did not start: " << result.error << "\n";
            return 2;
        }
        // Adds the frames really played, which is what the frame rate is worked out from.
        played += result.frames;
        totals += result.counts;
        if (result.failure) {
            ++failures;
            PrintFailure(options.seed, result.frames, *result.failure);
        }
        if (options.stateAtEnd)
            std::cout << result.state << "\n";
        // Progress goes to standard error to keep standard output for results. For 25 seeds it is
        // printed after 10, 20 and 25.
        if (!single && ((i + 1) % 10 == 0 || i + 1 == count))
            std::cerr << "soak: " << i + 1 << "/" << count << " seeds done\n";
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char rate[64];
    // A run too short for the clock to measure gives 0 seconds, so the rate is then shown as 0
    // instead of dividing by it.
    std::snprintf(rate, sizeof rate, "%.1f s (%.0f frames/s)", seconds,
                  seconds > 0 ? static_cast<double>(played) / seconds : 0.0);
    std::cout << "soak: " << count << " seeds, " << played << " frames in " << rate << ", "
              << (failures == 0 ? std::string("no invariant failed")
                                : std::to_string(failures) + " seeds failed")
              << "\n";
    PrintCounts(totals);
    return failures == 0 ? 0 : 1;
}
