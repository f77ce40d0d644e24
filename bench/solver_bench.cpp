// How long one call of the move planner takes (the view read from the game's managers and the
// move chosen) on a shipped level in mid-play: as the level stands, where a target word can be
// spelled, and with its target words counted as found, so that the whole shipped dictionary is
// searched. Prints the slowest and the mean call of each against the limit of 5 ms, and the
// goals from the medians of the repetitions.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "BenchGoals.h"
#include "board/GridManager.h"
#include "platform/scene/World.h"
#include "solver/AutoPlayer.h"
#include "solver/MovePlanner.h"
#include "solver/PlayerView.h"

namespace {

namespace fs = std::filesystem;
using Zephyrtiles::Move;
using Zephyrtiles::MovePlanner;
using Zephyrtiles::PlayerView;

// Level 30 opens all seven slots; a dozen moves in, words are half laid out.
constexpr int kLevel = 29;
constexpr int kMovesPlayed = 12;
constexpr double kLimitSeconds = 5e-3;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "solver_bench: %s\n", why.c_str());
    std::exit(1);
}

Move Call() {
    return MovePlanner().NextMove(PlayerView::FromGame());
}

// Every target word marked found while it lives: the planner then searches the dictionary.
class TargetsFound {
public:
    TargetsFound() {
        for (auto& word : *Zephyrtiles::GridManager::Instance->LevelWordsList) {
            _was.push_back(word.IsFind);
            word.IsFind = true;
        }
    }
    ~TargetsFound() {
        auto& words = *Zephyrtiles::GridManager::Instance->LevelWordsList;
        for (std::size_t i = 0; i < words.size(); ++i) words[i].IsFind = _was[i];
    }

private:
    std::vector<bool> _was;
};

void BM_PlannerCall(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Call());
}

void BM_PlannerCallSearchingTheDictionary(benchmark::State& state) {
    TargetsFound found;
    for (auto _ : state) benchmark::DoNotOptimize(Call());
}

// The slowest and the mean of many calls, timed one by one; the move they chose.
Move PrintAgainstLimit(const char* what) {
    constexpr int kCalls = 200;
    double slowest = 0;
    double total = 0;
    Move move;
    for (int i = 0; i < kCalls; ++i) {
        const auto start = std::chrono::steady_clock::now();
        move = Call();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        total += seconds;
    }
    std::printf("  %-34s mean %7.3f ms, slowest %7.3f ms, limit %.0f ms: %s   (%s)\n", what,
                total / kCalls * 1e3, slowest * 1e3, kLimitSeconds * 1e3,
                slowest < kLimitSeconds ? "under" : "OVER", move.Describe().c_str());
    return move;
}

}  // namespace

int main(int argc, char** argv) {
    if (!Zephyrtiles::Bench::Initialize(argc, argv))
        return 2;
    Zephyrtiles::Bench::MedianReporter reporter;

    std::string pattern = (fs::temp_directory_path() / "zephyrtiles-solver-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        Fail("cannot create a temporary folder");
    const fs::path data = pattern;
    std::string error;
    {
        auto session =
            Zephyrtiles::Bench::OpenGameAtLevel(ZEPHYRTILES_ASSET_DIR, data, kLevel, error);
        if (!session)
            Fail(error);
        session->world().Frame(1.0f / 60.0f);
        Zephyrtiles::AutoPlayer player(session->world());
        for (int i = 0; i < kMovesPlayed; ++i) {
            if (!player.PlayMove())
                Fail("mid-play: " + player.result().stop);
        }

        benchmark::RegisterBenchmark("PlannerCall/level30", BM_PlannerCall)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("PlannerCall/level30/searchingTheDictionary",
                                     BM_PlannerCallSearchingTheDictionary)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks(&reporter);

        std::printf("\n  one planner call on level 30 after %d moves:\n", kMovesPlayed);
        PrintAgainstLimit("a target word can be spelled");
        {
            TargetsFound found;
            // A move towards a word, with no target left, is a move towards a dictionary word.
            if (PrintAgainstLimit("the whole dictionary searched").word.empty())
                Fail("the planner chose a move without searching the dictionary");
        }
    }
    benchmark::Shutdown();
    // Each benchmark iteration is one call, so its time is the mean call.
    Zephyrtiles::Bench::PrintGoalsHeading();
    Zephyrtiles::Bench::PrintTimeGoal(reporter, "planner call, whole dictionary searched (mean)",
                                      "PlannerCall/level30/searchingTheDictionary", 0.1);
    std::error_code ignored;
    fs::remove_all(data, ignored);
    return 0;
}
