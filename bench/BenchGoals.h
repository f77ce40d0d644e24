#pragma once

// The summary every benchmark program prints after its run: each benchmark's median over
// repetitions, and the goals as ratios or limits of those medians, each "met" or "NOT MET". A
// missed goal is reported, not failed: the program still exits 0.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace Zephyrtiles::Bench {

// Repetitions asked for when the command line does not say: one run of a benchmark swings with
// the machine, the median of five much less.
constexpr int kDefaultRepetitions = 5;

// The command line with --benchmark_repetitions added when it is missing, and the repetitions
// of different benchmarks interleaved in a random order unless it says otherwise: a goal that is
// a ratio of two benchmarks then compares them over the same stretch of the machine's moods, not
// one minute against the next. Call before benchmark::Initialize and pass it the result's count
// and values.
class Arguments {
public:
    Arguments(int argc, char** argv) : _arguments(argv, argv + argc) {
        auto given = [&](const char* flag) {
            for (int i = 1; i < argc; ++i) {
                if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
                    return true;
            }
            return false;
        };
        if (!given("--benchmark_repetitions"))
            _arguments.push_back(_repetitions.data());
        if (!given("--benchmark_enable_random_interleaving"))
            _arguments.push_back(_interleaving.data());
        _arguments.push_back(nullptr);
        count = static_cast<int>(_arguments.size()) - 1;
    }
    int count = 0;
    char** values() { return _arguments.data(); }

private:
    std::string _repetitions = "--benchmark_repetitions=" + std::to_string(kDefaultRepetitions);
    std::string _interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> _arguments;
};

// benchmark::Initialize on the command line with the default repetitions; false, with the
// unrecognised arguments reported, when the command line holds any.
inline bool Initialize(int argc, char** argv) {
    static Arguments arguments(argc, argv);
    benchmark::Initialize(&arguments.count, arguments.values());
    return !benchmark::ReportUnrecognizedArguments(arguments.count, arguments.values());
}

// The console display, which keeps each benchmark's median time per iteration (and its
// counters' medians) for the goals. Passed to RunSpecifiedBenchmarks as the display only, so
// that --benchmark_out still writes its file.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // A single repetition has no aggregates: its one run stands for the median.
            if (run.run_type == Run::RT_Aggregate ? !median : _medians.count(Name(run)) > 0)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_unit != benchmark::kTime)
                continue;
            Figures& figures = _medians[Name(run)];
            figures.seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [counter, value] : run.counters) figures.counters[counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median seconds per iteration of the named benchmark; null when it did not run.
    const double* Seconds(const std::string& name) const {
        auto found = _medians.find(name);
        return found == _medians.end() ? nullptr : &found->second.seconds;
    }
    const double* Counter(const std::string& name, const std::string& counter) const {
        auto found = _medians.find(name);
        if (found == _medians.end())
            return nullptr;
        auto value = found->second.counters.find(counter);
        return value == found->second.counters.end() ? nullptr : &value->second;
    }

private:
    struct Figures {
        double seconds = 0;
        std::map<std::string, double> counters;
    };
    // The name as registered, without the /manual_time or /real_time the library appends.
    static std::string Name(const Run& run) {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
    }
    std::map<std::string, Figures> _medians;
};

inline void PrintGoalsHeading() {
    std::printf("\nGoals (from the medians of the repetitions):\n");
}

// One goal line: `value` against `bound` (at most or at least), in `unit`.
inline void PrintGoal(const std::string& what, const double* value, bool atMost, double bound,
                      const char* unit) {
    if (value == nullptr) {
        std::printf("  %-56s not run (filtered out, or skipped: see above)\n", what.c_str());
        return;
    }
    const bool met = atMost ? *value <= bound : *value >= bound;
    std::printf("  %-56s %10.3f %-5s (goal %s %g %s)  %s\n", what.c_str(), *value, unit,
                atMost ? "<=" : ">=", bound, unit, met ? "met" : "NOT MET");
}

// A ratio of two benchmarks' medians against its bound.
inline void PrintRatioGoal(const MedianReporter& r, const std::string& what,
                           const std::string& over, const std::string& under, bool atMost,
                           double bound) {
    const double* a = r.Seconds(over);
    const double* b = r.Seconds(under);
    double ratio = 0;
    if (a != nullptr && b != nullptr)
        ratio = *a / *b;
    PrintGoal(what, a != nullptr && b != nullptr ? &ratio : nullptr, atMost, bound, "x");
}

// One benchmark's median time per iteration, in milliseconds, against its limit.
inline void PrintTimeGoal(const MedianReporter& r, const std::string& what, const std::string& name,
                          double limitMs) {
    const double* seconds = r.Seconds(name);
    double ms = seconds != nullptr ? *seconds * 1e3 : 0;
    PrintGoal(what, seconds != nullptr ? &ms : nullptr, true, limitMs, "ms");
}

}  // namespace Zephyrtiles::Bench
