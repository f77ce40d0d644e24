// How long one frame of the game scene takes, with a full board of the shipped content, and how
// long building the game scene (a level load) takes.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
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
BENCHMARK(BM_LoadGameScene);

}  // namespace
