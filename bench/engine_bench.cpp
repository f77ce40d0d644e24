// What the engine layer costs, and whether that cost grows with the scene: a steady game frame
// with and without 8,000 idle objects, the same frame drawn by the software renderer at 540x960
// with 0, 8,000 and 32,000 idle objects, destroying 800 and 32,000 objects in one frame,
// starting and advancing 64,000 float tweens (beside tweeny doing the same work), and the
// software renderer's frame and screenshot at 540x960. After the run it prints the goals from
// the medians of the repetitions and whether each is met.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include "BenchGame.h"
#include "BenchGoals.h"
#include "CountingAllocator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace {

namespace fs = std::filesystem;
using Zephyrtiles::Bench::allocations;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTweens = 64000;

fs::path FreshDataFolder() {
    std::string pattern = (fs::temp_directory_path() / "zephyrtiles-engine-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// The game scene at a level of the shipped content, with its deal settled, for as long as a
// benchmark runs.
class PlayingGame {
public:
    PlayingGame() : _data(FreshDataFolder()) {
        std::string error;
        _session = Zephyrtiles::Bench::OpenGameAtLevel(ZEPHYRTILES_ASSET_DIR, _data, 30, error);
        if (_session == nullptr) {
            std::fprintf(stderr, "engine_bench: cannot open the game: %s\n", error.c_str());
            std::abort();
        }
        for (int i = 0; i < 120; ++i) world().Frame(kFrame);
    }
    ~PlayingGame() {
        _session.reset();
        fs::remove_all(_data);
    }
    Engine::World& world() { return _session->world(); }
    const fs::path& data() const { return _data; }
    const fs::path& font() const { return _session->assets().fontPath; }

private:
    fs::path _data;
    std::unique_ptr<Zephyrtiles::GameSession> _session;
};

// Objects that do nothing each frame, as a scene holds them: half of them shown, half of them
// parked inactive like a pool's idle objects, each with a drawing component of its own.
void AddIdleObjects(Engine::World& world, int count) {
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* object = world.CreateObject("Idle");
        object->transform().SetLocalPosition({static_cast<float>(i % 100), -50.0f, 0.0f});
        object->AddComponent<Engine::MeshRenderer>()->SetSize({0.1f, 0.1f});
        if (i % 2 == 1)
            object->SetActive(false);
    }
}

void SteadyFrames(benchmark::State& state, int idle) {
    PlayingGame game;
    AddIdleObjects(game.world(), idle);
    for (int i = 0; i < 10; ++i) game.world().Frame(kFrame);
    long long before = allocations.load();
    for (auto _ : state) game.world().Frame(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_SteadyFrame(benchmark::State& state) {
    SteadyFrames(state, 0);
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrameWith8000Idle(benchmark::State& state) {
    SteadyFrames(state, 8000);
}
BENCHMARK(BM_SteadyFrameWith8000Idle)->Unit(benchmark::kMicrosecond);

// A whole drawn frame, as the window has it: the world's frame, then the software renderer's
// picture of it at 540x960, with `state.range(0)` idle objects (half of them hidden).
void BM_DrawnFrame540x960(benchmark::State& state) {
    PlayingGame game;
    AddIdleObjects(game.world(), static_cast<int>(state.range(0)));
    Engine::OffscreenRenderer renderer(game.font());
    std::string error;
    for (int i = 0; i < 10; ++i) game.world().Frame(kFrame);
    if (renderer.Render(540, 960, error) == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        game.world().Frame(kFrame);
        benchmark::DoNotOptimize(renderer.Render(540, 960, error));
    }
}
BENCHMARK(BM_DrawnFrame540x960)->Arg(0)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// `count` objects of the game scene destroyed in one frame. Each has a drawing component, a
// running tween and, on every fourth, a child; the frame that carries the destroys out is timed.
void DestroyInOneFrame(benchmark::State& state, int count) {
    PlayingGame game;
    Engine::World& world = game.world();
    std::vector<Engine::SceneObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    // Building them is left out by pausing, which costs far less than the destroys timed.
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* object = world.CreateObject("Doomed");
            object->AddComponent<Engine::MeshRenderer>();
            Engine::Tweens::LocalMove(object->transform(), {1.0f, 0.0f, 0.0f}, 10.0f);
            if (i % 4 == 0)
                world.CreateObject("DoomedChild", &object->transform())
                    ->AddComponent<Engine::MeshRenderer>();
            objects.push_back(object);
        }
        world.Frame(kFrame);
        state.ResumeTiming();
        for (Engine::SceneObject* object : objects) world.Destroy(object);
        world.Frame(kFrame);
    }
}

void BM_Destroy800(benchmark::State& state) {
    DestroyInOneFrame(state, 800);
}
BENCHMARK(BM_Destroy800)->Unit(benchmark::kMillisecond);

void BM_Destroy32000(benchmark::State& state) {
    DestroyInOneFrame(state, 32000);
}
BENCHMARK(BM_Destroy32000)->Unit(benchmark::kMillisecond);

// 64,000 float tweens from 0 to 1 over a second with OutQuad, each reporting its value to a slot
// of its own.
struct TweenWorld {
    Engine::World world;
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);

    void StartAll() {
        for (int i = 0; i < kTweens; ++i) {
            float* slot = &values[static_cast<std::size_t>(i)];
            Engine::Tweens::Float(0.0f, 1.0f, 1.0f, [slot](float v) {
                *slot = v;
            }).SetEase(Engine::Ease::OutQuad);
        }
    }
};

void BM_TweenStart64k_Ours(benchmark::State& state) {
    TweenWorld tw;
    tw.StartAll();  // warms whatever storage the tweens keep
    tw.world.tweens().Clear();
    long long allocs = 0;
    for (auto _ : state) {
        long long before = allocations.load();
        tw.StartAll();
        allocs += allocations.load() - before;
        state.PauseTiming();
        tw.world.tweens().Clear();
        state.ResumeTiming();
    }
    state.counters["allocs/tween"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenStart64k_Ours)->Unit(benchmark::kMillisecond);

using TweenyFloat = tweeny::tween<float>;

void StartTweeny(std::vector<TweenyFloat>& tweens) {
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(
            tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticOut));
}

void BM_TweenStart64k_Tweeny(benchmark::State& state) {
    std::vector<TweenyFloat> tweens;
    tweens.reserve(kTweens);
    long long allocs = 0;
    for (auto _ : state) {
        long long before = allocations.load();
        StartTweeny(tweens);
        allocs += allocations.load() - before;
        state.PauseTiming();
        tweens.clear();
        state.ResumeTiming();
    }
    state.counters["allocs/tween"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenStart64k_Tweeny)->Unit(benchmark::kMillisecond);

// One update of 1/60 s. The clock is wound back before the tweens reach their end, so that every
// timed update does the work of a tween in flight.
void BM_TweenUpdate64k_Ours(benchmark::State& state) {
    TweenWorld tw;
    tw.StartAll();
    const double started = Engine::Time::time;
    int frame = 0;
    long long allocs = 0;
    for (auto _ : state) {
        frame = frame % 58 + 1;
        Engine::Time::time = started + frame * static_cast<double>(kFrame);
        long long before = allocations.load();
        tw.world.tweens().Advance();
        allocs += allocations.load() - before;
    }
    benchmark::DoNotOptimize(tw.values.data());
    if (tw.world.tweens().ActiveCount() != static_cast<std::size_t>(kTweens))
        state.SkipWithError("tweens ended while being measured");
    state.counters["allocs/update"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweenUpdate64k_Ours)->Unit(benchmark::kMicrosecond);

void BM_TweenUpdate64k_Tweeny(benchmark::State& state) {
    std::vector<TweenyFloat> tweens;
    tweens.reserve(kTweens);
    StartTweeny(tweens);
    std::vector<float> values(kTweens, 0.0f);
    int frame = 0;
    for (auto _ : state) {
        if (++frame > 58) {
            state.PauseTiming();
            for (TweenyFloat& t : tweens) t.seek(0.0f);
            frame = 1;
            state.ResumeTiming();
        }
        for (std::size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_TweenUpdate64k_Tweeny)->Unit(benchmark::kMicrosecond);

// The game scene drawn by SDL's software renderer into a surface, as headless screenshots are.
void BM_SoftwareFrame540x960(benchmark::State& state) {
    PlayingGame game;
    Engine::OffscreenRenderer renderer(game.font());
    std::string error;
    if (renderer.Render(540, 960, error) == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Render(540, 960, error));
}
BENCHMARK(BM_SoftwareFrame540x960)->Unit(benchmark::kMillisecond);

void BM_Screenshot540x960(benchmark::State& state) {
    PlayingGame game;
    Engine::OffscreenRenderer renderer(game.font());
    const fs::path file = game.data() / "shot.png";
    std::string error = renderer.SaveScreenshot(file, 540, 960);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(renderer.SaveScreenshot(file, 540, 960));
    state.counters["png_bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_Screenshot540x960)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!Zephyrtiles::Bench::Initialize(argc, argv))
        return 1;
    Zephyrtiles::Bench::MedianReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    benchmark::Shutdown();

    using Zephyrtiles::Bench::PrintRatioGoal;
    using Zephyrtiles::Bench::PrintTimeGoal;
    Zephyrtiles::Bench::PrintGoalsHeading();
    PrintRatioGoal(r, "drawn frame 540x960, 8000 idle / none", "BM_DrawnFrame540x960/8000",
                   "BM_DrawnFrame540x960/0", true, 1.3);
    PrintRatioGoal(r, "drawn frame 540x960, 32000 idle / none", "BM_DrawnFrame540x960/32000",
                   "BM_DrawnFrame540x960/0", true, 2.0);
    {
        const double* many = r.Seconds("BM_Destroy32000");
        const double* few = r.Seconds("BM_Destroy800");
        const double perObject = many && few ? (*many / 32000) / (*few / 800) : 0;
        Zephyrtiles::Bench::PrintGoal("destroy, per object: 32000 / 800",
                                      many && few ? &perObject : nullptr, true, 1.5, "x");
    }
    PrintRatioGoal(r, "steady frame with 8000 idle / without", "BM_SteadyFrameWith8000Idle",
                   "BM_SteadyFrame", true, 1.5);
    PrintRatioGoal(r, "tween start 64k: tweeny / ours", "BM_TweenStart64k_Tweeny",
                   "BM_TweenStart64k_Ours", false, 1.5);
    PrintRatioGoal(r, "tween update 64k: tweeny / ours", "BM_TweenUpdate64k_Tweeny",
                   "BM_TweenUpdate64k_Ours", false, 1.5);
    PrintTimeGoal(r, "tween start 64k, ours", "BM_TweenStart64k_Ours", 3.5);
    PrintTimeGoal(r, "tween update 64k, ours", "BM_TweenUpdate64k_Ours", 0.7);
    PrintTimeGoal(r, "software frame 540x960", "BM_SoftwareFrame540x960", 2.0);
    PrintTimeGoal(r, "screenshot 540x960", "BM_Screenshot540x960", 10.0);
    return 0;
}
