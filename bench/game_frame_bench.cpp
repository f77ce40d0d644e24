// How long one frame of the game scene takes, with a full board of the shipped content; how
// long building the game scene again takes (a level load, with the dictionary already loaded by
// the first); and how long the program takes from its start to its first game frame, headless.
// Prints the goals from the medians of the repetitions after the times.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "BenchGoals.h"
#include "core/SceneIndex.h"
#include "platform/scene/World.h"

namespace {

std::filesystem::path FreshDataFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zephyrtiles-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

std::unique_ptr<Zephyrtiles::GameSession> OpenAtLevel(const std::filesystem::path& data,
                                                      int level) {
    std::string error;
    auto session = Zephyrtiles::Bench::OpenGameAtLevel(ZEPHYRTILES_ASSET_DIR, data, level, error);
    if (session == nullptr)
        std::abort();
    return session;
}

void BM_GameFrame(benchmark::State& state) {
    std::filesystem::path data = FreshDataFolder();
    auto session = OpenAtLevel(data, 30);
    for (int i = 0; i < 120; ++i) session->world().Frame(1.0f / 60.0f);  // settle the deal
    for (auto _ : state) session->world().Frame(1.0f / 60.0f);
    session.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameFrame);

void BM_LoadGameScene(benchmark::State& state) {
    std::filesystem::path data = FreshDataFolder();
    auto session = OpenAtLevel(data, 30);
    for (auto _ : state) {
        session->world().LoadSceneNow(Zephyrtiles::SceneIndex::kGame);
        session->world().Frame(1.0f / 60.0f);
    }
    session.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

// The program started headless in a new data folder (a first start), with a script that prints
// the state line after every frame: timed from the spawn to the first line from the game scene,
// the boot scene's frames before it included. Fails the benchmark when the program cannot be
// started or never reaches the game scene.
void BM_StartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path folder = FreshDataFolder();
    const std::string script = (folder / "first-frame.txt").string();
    {
        std::ofstream lines(script);
        for (int i = 0; i < 600; ++i) lines << "frames 1\nstate\n";
        lines << "quit\n";
    }
    const std::string gameScene = "\"scene\":" + std::to_string(Zephyrtiles::SceneIndex::kGame);
    int run = 0;
    for (auto _ : state) {
        const std::string data = (folder / std::to_string(run++)).string();
        std::vector<std::string> args = {ZEPHYRTILES_PROGRAM, "--headless", "--seed",   "1",
                                         "--data-dir",        data,         "--script", script};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        bool reached = false;
        std::string line;
        char c = 0;
        while (spawned == 0 && !reached && read(out[0], &c, 1) == 1) {
            if (c != '\n') {
                line += c;
                continue;
            }
            // The member is followed by a comma or the line's end.
            const std::size_t at = line.find(gameScene);
            reached = at != std::string::npos &&
                      (line[at + gameScene.size()] == ',' || line[at + gameScene.size()] == '}');
            line.clear();
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The rest of the run's lines, untimed, a block at a time.
        char rest[1 << 16];
        while (read(out[0], rest, sizeof rest) > 0) {
        }
        close(out[0]);
        int status = 0;
        if (spawned == 0)
            waitpid(pid, &status, 0);
        if (!reached) {
            state.SkipWithError("the program never reached the game scene");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!Zephyrtiles::Bench::Initialize(argc, argv))
        return 2;
    Zephyrtiles::Bench::MedianReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    benchmark::Shutdown();
    Zephyrtiles::Bench::PrintGoalsHeading();
    Zephyrtiles::Bench::PrintTimeGoal(r, "level load, dictionary already loaded",
                                      "BM_LoadGameScene", 1.0);
    Zephyrtiles::Bench::PrintTimeGoal(r, "process start to first game frame (headless)",
                                      "BM_StartToFirstFrame", 20.0);
    return 0;
}
