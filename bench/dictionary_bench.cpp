// How fast the dictionary answers the word check and the deal, with its index and by the plain
// scans it replaced, on the shipped dictionary and on a large one made here from Debian's
// wamerican-huge by tools/make_dictionary; and how long loading it takes (the file read, the text
// cut and the index built). Prints the scan-to-index ratios after the times.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/scene/World.h"
#include "platform/storage/AtomicFile.h"
#include "words/VocabularyController.h"

namespace {

namespace fs = std::filesystem;
using Zephyrtiles::VocabularyController;

const fs::path kShippedDictionary = fs::path(ZEPHYRTILES_ASSET_DIR) / "dictionary.txt";
const fs::path kBlockList =
    fs::path(ZEPHYRTILES_ASSET_DIR).parent_path() / "tools" / "dictionary_blocklist.txt";
const fs::path kHugeWordList = "/usr/share/dict/american-english-huge";

// What the deal asks with the letters in the word area (the word area has 7 slots).
const std::vector<std::string> kLetterSets = {"E", "CA", "STR", "CART", "AEIN", "PLANET"};
constexpr int kWordSize = 7;

std::string ReadOrExit(const fs::path& path) {
    std::string text;
    if (Engine::FileResult read = Engine::AtomicFile::Read(path, text); !read) {
        std::fprintf(stderr, "dictionary_bench: %s\n", read.error.c_str());
        std::exit(2);
    }
    return text;
}

// A controller created as the scene creates it, in a world of its own.
class Dictionary {
public:
    explicit Dictionary(std::string text) {
        _world.BeginBuild();
        _controller =
            _world.CreateObject("VocabularyController")->AddComponent<VocabularyController>();
        _controller->Words = std::move(text);
        _world.EndBuild();
    }
    const VocabularyController& operator*() const { return *_controller; }

private:
    Engine::World _world;
    VocabularyController* _controller = nullptr;
};

// Half words of the dictionary spread over it, half words it lacks: each entry reversed and
// prefixed with Q, the kind of miss the check meets when it tries the leading parts of a word.
std::vector<std::string> SearchWords(const VocabularyController& dictionary) {
    const std::vector<std::string>& entries = dictionary.LevelWordsArray1;
    std::vector<std::string> words;
    constexpr std::size_t kEach = 64;
    for (std::size_t i = 0; i < kEach; ++i) {
        const std::string& entry = entries[(i * entries.size()) / kEach];
        words.push_back(entry);
        std::string miss = "Q";
        miss.append(entry.rbegin(), entry.rend());
        words.push_back(std::move(miss));
    }
    return words;
}

void CheckAgreement(const std::string& label, const VocabularyController& dictionary) {
    for (const std::string& word : SearchWords(dictionary)) {
        if (dictionary.SearchWithForeach(word) != dictionary.SearchByScan(word)) {
            std::fprintf(stderr, "dictionary_bench: %s: the search disagrees on %s\n",
                         label.c_str(), word.c_str());
            std::exit(1);
        }
    }
    for (const std::string& letters : kLetterSets) {
        if (dictionary.FindAllWords(letters, kWordSize) !=
            dictionary.FindAllWordsByScan(letters, kWordSize)) {
            std::fprintf(stderr, "dictionary_bench: %s: FindAllWords disagrees on %s\n",
                         label.c_str(), letters.c_str());
            std::exit(1);
        }
    }
}

void RegisterSearch(const std::string& label, const std::string& text, bool indexed) {
    const std::string name = label + "/SearchWithForeach/" + (indexed ? "indexed" : "scan");
    benchmark::RegisterBenchmark(name.c_str(), [text, indexed](benchmark::State& state) {
        const Dictionary dictionary(text);
        const std::vector<std::string> words = SearchWords(*dictionary);
        for (auto _ : state) {
            for (const std::string& word : words) {
                benchmark::DoNotOptimize(indexed ? (*dictionary).SearchWithForeach(word)
                                                 : (*dictionary).SearchByScan(word));
            }
        }
        state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
    })->Unit(benchmark::kMicrosecond);
}

void RegisterFindAllWords(const std::string& label, const std::string& text,
                          const std::string& letters, bool indexed) {
    const std::string name = label + "/FindAllWords/" + (indexed ? "indexed/" : "scan/") + letters;
    benchmark::RegisterBenchmark(name.c_str(), [text, letters, indexed](benchmark::State& state) {
        const Dictionary dictionary(text);
        std::size_t found = 0;
        for (auto _ : state) {
            const std::vector<std::string> words =
                indexed ? (*dictionary).FindAllWords(letters, kWordSize)
                        : (*dictionary).FindAllWordsByScan(letters, kWordSize);
            found = words.size();
            benchmark::DoNotOptimize(words.data());
        }
        state.counters["words"] = static_cast<double>(found);
    })->Unit(benchmark::kMicrosecond);
}

void RegisterLoad(const std::string& label, const fs::path& path) {
    const std::string name = label + "/Load";
    benchmark::RegisterBenchmark(name.c_str(), [path](benchmark::State& state) {
        for (auto _ : state) {
            auto dictionary = std::make_unique<Dictionary>(ReadOrExit(path));
            benchmark::DoNotOptimize(&**dictionary);
            state.PauseTiming();  // tearing it down is not part of the load
            dictionary.reset();
            state.ResumeTiming();
        }
    })->Unit(benchmark::kMillisecond);
}

void RegisterAll(const std::string& label, const fs::path& path) {
    const std::string text = ReadOrExit(path);
    const Dictionary dictionary(text);
    CheckAgreement(label, *dictionary);
    std::printf("%s: %zu entries from %s\n", label.c_str(), (*dictionary).LevelWordsArray1.size(),
                path.c_str());
    for (bool indexed : {true, false}) RegisterSearch(label, text, indexed);
    for (const std::string& letters : kLetterSets) {
        for (bool indexed : {true, false}) RegisterFindAllWords(label, text, letters, indexed);
    }
    RegisterLoad(label, path);
}

// Makes the large dictionary with the generator the shipped one comes from; false, with the
// reason said, when it cannot.
bool MakeHugeDictionary(const fs::path& output) {
    std::error_code error;
    if (!fs::is_regular_file(kHugeWordList, error)) {
        std::printf("large dictionary skipped: %s is missing (Debian package wamerican-huge)\n",
                    kHugeWordList.c_str());
        return false;
    }
    const std::string command = std::string("'") + ZEPHYRTILES_MAKE_DICTIONARY + "' '" +
                                kHugeWordList.string() + "' '" + kBlockList.string() + "' '" +
                                output.string() + "' >/dev/null";
    if (std::system(command.c_str()) != 0) {
        std::printf("large dictionary skipped: make_dictionary failed on %s\n",
                    kHugeWordList.c_str());
        return false;
    }
    return true;
}

// Keeps each run's time per iteration, in seconds, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }
    std::map<std::string, double> seconds;
};

void PrintRatio(const RatioReporter& reporter, const std::string& label, const std::string& what,
                const std::string& note, const std::vector<std::string>& suffixes, double goal) {
    double indexed = 0;
    double scan = 0;
    for (const std::string& suffix : suffixes) {
        const auto fast = reporter.seconds.find(label + "/" + what + "/indexed" + suffix);
        const auto slow = reporter.seconds.find(label + "/" + what + "/scan" + suffix);
        if (fast == reporter.seconds.end() || slow == reporter.seconds.end())
            return;  // filtered out
        indexed += fast->second;
        scan += slow->second;
        if (suffixes.size() > 1) {
            std::printf("  %-40s %10.1f us %10.1f us %8.1fx\n",
                        (label + " " + what + suffix).c_str(), fast->second * 1e6,
                        slow->second * 1e6, slow->second / fast->second);
        }
    }
    const double ratio = scan / indexed;
    std::printf("  %-40s %10.1f us %10.1f us %8.1fx  goal %.0fx: %s\n",
                (label + " " + what + note).c_str(), indexed * 1e6, scan * 1e6, ratio, goal,
                ratio >= goal ? "met" : "MISSED");
}

void PrintSummary(const RatioReporter& reporter, const std::vector<std::string>& labels) {
    std::vector<std::string> letterSuffixes;
    for (const std::string& letters : kLetterSets) letterSuffixes.push_back("/" + letters);
    std::printf("\n  %-40s %13s %13s %9s\n", "scan / indexed", "indexed", "scan", "ratio");
    for (const std::string& label : labels) {
        PrintRatio(reporter, label, "SearchWithForeach", " (128 words)", {""}, 50);
        PrintRatio(reporter, label, "FindAllWords", " (all sets)", letterSuffixes, 5);
        if (const auto load = reporter.seconds.find(label + "/Load");
            load != reporter.seconds.end()) {
            std::printf("  %-40s %10.2f ms  goal under 30 ms: %s\n", (label + " load").c_str(),
                        load->second * 1e3, load->second < 0.030 ? "met" : "MISSED");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    std::vector<std::string> labels = {"shipped"};
    RegisterAll("shipped", kShippedDictionary);

    std::string pattern = (fs::temp_directory_path() / "zephyrtiles-dictionary-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    const fs::path huge = folder / "dictionary.txt";
    if (!folder.empty() && MakeHugeDictionary(huge)) {
        labels.push_back("huge");
        RegisterAll("huge", huge);
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, labels);
    benchmark::Shutdown();

    std::error_code ignored;
    if (!folder.empty())
        fs::remove_all(folder, ignored);
    return 0;
}
