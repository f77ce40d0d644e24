// What the engine layer costs, and whether that cost grows with the scene: a steady game frame
// with and without 8,000 idle objects, destroying many objects in one frame, starting and
// advancing 64,000 float tweens (beside tweeny doing the same work), and the software renderer's
// frame and screenshot at 540x960. After the run it prints the goals' ratios and whether each is
// met.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include "BenchGame.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

// Every allocation of the program is counted, so that a benchmark can report how many happen in
// the work it times. The replacements are kept out of line: inlined, the compiler would pair
// their malloc and free with the callers' new and delete and warn.
namespace {
std::atomic<long long> allocations{0};
}
#define BENCH_OUT_OF_LINE [[gnu::noinline]]

BENCH_OUT_OF_LINE void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
BENCH_OUT_OF_LINE void* operator new[](std::size_t size) {
    return operator new(size);
}
BENCH_OUT_OF_LINE void operator delete(void* p) noexcept {
    std::free(p);
}
BENCH_OUT_OF_LINE void operator delete[](void* p) noexcept {
    std::free(p);
}
BENCH_OUT_OF_LINE void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
BENCH_OUT_OF_LINE void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// Over-aligned objects (the tween pool's chunks) come through these.
BENCH_OUT_OF_LINE void* operator new(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment))
        return p;
    throw std::bad_alloc();
}
BENCH_OUT_OF_LINE void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
BENCH_OUT_OF_LINE void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
BENCH_OUT_OF_LINE void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
BENCH_OUT_OF_LINE void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
BENCH_OUT_OF_LINE void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

namespace fs = std::filesystem;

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
        object->transform().localPosition = {static_cast<float>(i % 100), -50.0f, 0.0f};
        object->AddComponent<Engine::MeshRenderer>()->size = {0.1f, 0.1f};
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

// `count` objects of the game scene destroyed in one frame. Each has a drawing component, a
// running tween and, on every fourth, a child; the frame that carries the destroys out is timed.
void DestroyInOneFrame(benchmark::State& state, int count) {
    PlayingGame game;
    Engine::World& world = game.world();
    std::vector<Engine::SceneObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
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

void BM_Destroy8000(benchmark::State& state) {
    DestroyInOneFrame(state, 8000);
}
BENCHMARK(BM_Destroy8000)->Unit(benchmark::kMillisecond);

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

// Keeps each benchmark's time per iteration (in milliseconds) beside the usual console output.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            std::string name = run.benchmark_name();
            // With repetitions, the mean stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "mean")
                    continue;
                name = run.run_name.function_name;
            } else if (ms.count(name) > 0) {
                continue;
            }
            ms[name] = run.GetAdjustedRealTime() *
                       benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                       benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const double* Of(const std::string& name) const {
        auto found = ms.find(name);
        return found == ms.end() ? nullptr : &found->second;
    }
};

// One goal: a ratio of two figures, or one figure, against its bound.
void PrintGoal(const GoalReporter& r, const char* what, const char* over, const char* under,
               bool atMost, double bound) {
    const double* a = r.Of(over);
    const double* b = under != nullptr ? r.Of(under) : nullptr;
    if (a == nullptr || (under != nullptr && b == nullptr)) {
        std::printf("  %-58s not run\n", what);
        return;
    }
    double value = under != nullptr ? *a / *b : *a;
    bool met = atMost ? value <= bound : value >= bound;
    std::printf("  %-58s %9.3f%s (goal %s %.1f%s)  %s\n", what, value, under ? "x" : " ms",
                atMost ? "<=" : ">=", bound, under ? "x" : " ms", met ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nGoals:\n");
    PrintGoal(reporter, "steady frame with 8000 idle / without", "BM_SteadyFrameWith8000Idle",
              "BM_SteadyFrame", true, 1.5);
    PrintGoal(reporter, "destroy 8000 / destroy 800", "BM_Destroy8000", "BM_Destroy800", true,
              10.0);
    PrintGoal(reporter, "tween start 64k: tweeny / ours", "BM_TweenStart64k_Tweeny",
              "BM_TweenStart64k_Ours", false, 1.5);
    PrintGoal(reporter, "tween update 64k: tweeny / ours", "BM_TweenUpdate64k_Tweeny",
              "BM_TweenUpdate64k_Ours", false, 1.5);
    PrintGoal(reporter, "tween start 64k, ours", "BM_TweenStart64k_Ours", nullptr, true, 3.5);
    PrintGoal(reporter, "tween update 64k, ours", "BM_TweenUpdate64k_Ours", nullptr, true, 0.7);
    PrintGoal(reporter, "software frame 540x960", "BM_SoftwareFrame540x960", nullptr, true, 2.0);
    PrintGoal(reporter, "screenshot 540x960", "BM_Screenshot540x960", nullptr, true, 10.0);
    return 0;
}
