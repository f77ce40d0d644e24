// How fast the dictionary answers the word check and the deal, with its index and by the plain
// scans it replaced, on the shipped dictionary and on a large one made here from Debian's
// wamerican-huge by tools/make_dictionary; and how long loading it takes (the file read, the text
// cut and the index built); and, in the game scene built on each dictionary, a whole word check
// that accepts nothing and a whole deal. Prints the scan-to-index ratios and the whole
// operations against their limits after the times.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/LevelManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/AtomicFile.h"
#include "words/CheckButtonController.h"
#include "words/VocabularyController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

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
// A word area of seven letters that no leading part of is a target or a dictionary word, so the
// check tries every length; and the letters in the word area when the deal is asked.
const std::string kRejectedWord = "QXZJVKW";
const std::vector<std::string> kDealLetters = {"E", "CAR"};
// Level 30 opens all seven slots.
constexpr int kGameLevel = 30;

std::string ReadOrExit(const fs::path& path) {
    std::string text;
    if (Engine::FileResult read = Engine::AtomicFile::Read(path, text); !read) {
        std::fprintf(stderr, "dictionary_bench: %s\n", read.error.c_str());
        std::exit(2);
    }
    return text;
}

// A new folder under the temporary directory; empty when none could be made.
fs::path TempFolder(const std::string& stem) {
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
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
    const Zephyrtiles::Dictionary& entries = dictionary.Entries();
    std::vector<std::string> words;
    constexpr std::size_t kEach = 64;
    for (std::size_t i = 0; i < kEach; ++i) {
        const std::string entry(entries[(i * entries.size()) / kEach]);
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
    // Load finds the dictionary already built for the same text, as a scene reload does; Build
    // is the first load of a run.
    const std::string build = label + "/Build";
    benchmark::RegisterBenchmark(build.c_str(), [path](benchmark::State& state) {
        const std::string text = ReadOrExit(path);
        std::size_t bytes = 0;
        std::size_t words = 0;
        for (auto _ : state) {
            const Zephyrtiles::Dictionary built(text);
            bytes = built.MemoryBytes();
            words = built.size();
        }
        state.counters["bytes/word"] = static_cast<double>(bytes) / static_cast<double>(words);
    })->Unit(benchmark::kMillisecond);
}

// The game scene on the given assets at kGameLevel, in a data folder of its own, settled after
// its first deal. Exits when it cannot be built as the measures need it.
class GameScene {
public:
    explicit GameScene(const fs::path& assetDir) {
        _data = TempFolder("zephyrtiles-bench");
        if (_data.empty())
            Fail("no data folder");
        std::string error;
        _session = Zephyrtiles::Bench::OpenGameAtLevel(assetDir, _data, kGameLevel, error);
        if (_session == nullptr)
            Fail(error);
        for (int i = 0; i < 120; ++i) Frame();
        if (Words().GetActiveHandlerCount() != kWordSize)
            Fail("the word area has " + std::to_string(Words().GetActiveHandlerCount()) +
                 " open slots, not " + std::to_string(kWordSize));
    }
    ~GameScene() {
        _session.reset();  // it may still write to its data folder while it closes
        std::error_code ignored;
        fs::remove_all(_data, ignored);
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    Engine::World& world() { return _session->world(); }
    void Frame() { world().Frame(1.0f / 60.0f); }
    static Zephyrtiles::WordAreaManager& Words() { return *Zephyrtiles::WordAreaManager::Instance; }

    // Cards with these letters in the first slots, as a restored word area has them.
    void Lay(const std::string& letters) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            Zephyrtiles::WordHandler& slot = *Words().WordHandlers[i];
            slot.CreateNewCard(slot.LetterTransform->position(), letters.substr(i, 1));
        }
        if (Words().GetWordFromWordArea() != letters)
            Fail("the word area holds " + Words().GetWordFromWordArea() + ", not " + letters);
    }

    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "dictionary_bench: game scene: %s\n", why.c_str());
        std::exit(1);
    }

private:
    fs::path _data;
    std::unique_ptr<Zephyrtiles::GameSession> _session;
};

// The press with both halves shortened to nothing: the first tween step after it runs the whole
// CheckWord, and the second ends the press. Only the press and the step that checks are timed.
void RegisterCheck(const std::string& label, const fs::path& assetDir) {
    const std::string name = label + "/WholeCheck/" + kRejectedWord;
    benchmark::RegisterBenchmark(name.c_str(), [assetDir](benchmark::State& state) {
        GameScene scene(assetDir);
        scene.Lay(kRejectedWord);
        const Zephyrtiles::VocabularyController& vocabulary =
            *Zephyrtiles::VocabularyController::Instance;
        for (std::size_t length = 1; length <= kRejectedWord.size(); ++length) {
            const std::string part = kRejectedWord.substr(0, length);
            if (vocabulary.FindTheWordFromLevelWords(part) != -1 ||
                vocabulary.SearchWithForeach(part))
                GameScene::Fail(part + " is a word, so the check would stop early");
        }
        Zephyrtiles::CheckButtonController& button = *Zephyrtiles::CheckButtonController::Instance;
        button._animDuration = 0.0f;
        Engine::TweenManager& tweens = scene.world().tweens();
        const Zephyrtiles::LevelDatas& record =
            Zephyrtiles::LevelManager::instance->currentLevel->LevelDatas;
        const int completed = record.CompletedCount;
        for (auto _ : state) {
            button.PressButton();
            tweens.Advance();
            state.PauseTiming();
            tweens.Advance();
            state.ResumeTiming();
        }
        if (!button.CanPress || GameScene::Words().GetWordFromWordArea() != kRejectedWord ||
            record.CompletedCount != completed)
            GameScene::Fail("the check changed the word area or the level record");
    })->Unit(benchmark::kMicrosecond);
}

// One deal with these letters in the word area. The deal's queue of supplied letters is emptied
// before each so that every deal asks the dictionary; the dealt card goes back to the pool.
void RegisterDeal(const std::string& label, const fs::path& assetDir, const std::string& letters) {
    const std::string name = label + "/WholeDeal/" + letters;
    benchmark::RegisterBenchmark(name.c_str(), [assetDir, letters](benchmark::State& state) {
        GameScene scene(assetDir);
        scene.Lay(letters);
        Zephyrtiles::GridManager& grid = *Zephyrtiles::GridManager::Instance;
        Zephyrtiles::LetterPoolManager& pool = *Zephyrtiles::LetterPoolManager::Instance;
        Engine::TweenManager& tweens = scene.world().tweens();
        const int gridIndex = grid.currentGridIndex;
        if (pool.IdleCount() == 0)
            GameScene::Fail("the pool has no idle card");
        const int idle = pool.IdleCount();
        std::size_t queued = 0;
        for (auto _ : state) {
            state.PauseTiming();
            grid.CurrentWord.clear();
            // The pool hands out its front card first.
            Engine::SceneObject* card = pool.IdleCards().front();
            state.ResumeTiming();
            grid.GenerateNewLetters(glm::vec3(0.0f));
            state.PauseTiming();
            queued += grid.CurrentWord.empty() ? 0 : 1;
            auto* handler = card->GetComponent<Zephyrtiles::LetterHandler>();
            for (Zephyrtiles::GridElementHandler* cell : grid.GridElementHandlers) {
                if (cell->Index == handler->LastGridIndex)
                    cell->RemoveLetterHandler(handler);
            }
            tweens.KillTarget(card);
            tweens.Advance();  // drops the killed jump
            pool.BackToPool(card);
            grid.currentGridIndex = gridIndex;
            state.ResumeTiming();
        }
        if (pool.IdleCount() != idle)
            GameScene::Fail("the dealt cards did not all go back to the pool");
        // The share of deals that left letters of a word for the word area queued for later deals.
        state.counters["queued"] =
            static_cast<double>(queued) / static_cast<double>(state.iterations());
    })->Unit(benchmark::kMicrosecond);
}

void RegisterAll(const std::string& label, const fs::path& path, const fs::path& assetDir) {
    const std::string text = ReadOrExit(path);
    const Dictionary dictionary(text);
    CheckAgreement(label, *dictionary);
    std::printf("%s: %zu entries from %s\n", label.c_str(), (*dictionary).Entries().size(),
                path.c_str());
    for (bool indexed : {true, false}) RegisterSearch(label, text, indexed);
    for (const std::string& letters : kLetterSets) {
        for (bool indexed : {true, false}) RegisterFindAllWords(label, text, letters, indexed);
    }
    RegisterLoad(label, path);
    RegisterCheck(label, assetDir);
    for (const std::string& letters : kDealLetters) RegisterDeal(label, assetDir, letters);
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

// The shipped assets, linked into `folder`, with `dictionary` in place of the shipped dictionary,
// so that the game scene reads it as its Words text.
fs::path AssetsWithDictionary(const fs::path& folder, const fs::path& dictionary) {
    std::error_code error;
    fs::create_directories(folder, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(ZEPHYRTILES_ASSET_DIR, error)) {
        const fs::path name = entry.path().filename();
        fs::create_symlink(name == kShippedDictionary.filename() ? dictionary : entry.path(),
                           folder / name, error);
        if (error) {
            std::fprintf(stderr, "dictionary_bench: cannot link %s: %s\n", (folder / name).c_str(),
                         error.message().c_str());
            std::exit(2);
        }
    }
    return folder;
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
    // The whole operations in the game scene, against their limits: the ratio is the limit over
    // the time, so above 1 is within it.
    std::printf("\n  %-40s %13s %13s %9s\n", "whole operation", "time", "limit", "limit/time");
    for (const std::string& label : labels) {
        const double limit = label == "shipped" ? 100e-6 : 200e-6;
        std::vector<std::string> names = {label + "/WholeCheck/" + kRejectedWord};
        for (const std::string& letters : kDealLetters)
            names.push_back(label + "/WholeDeal/" + letters);
        for (const std::string& name : names) {
            const auto run = reporter.seconds.find(name);
            if (run == reporter.seconds.end())
                continue;  // filtered out
            std::printf("  %-40s %10.1f us %10.0f us %8.1fx  %s\n", name.c_str(), run->second * 1e6,
                        limit * 1e6, limit / run->second, run->second < limit ? "met" : "MISSED");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    std::vector<std::string> labels = {"shipped"};
    RegisterAll("shipped", kShippedDictionary, ZEPHYRTILES_ASSET_DIR);

    const fs::path folder = TempFolder("zephyrtiles-dictionary");
    const fs::path huge = folder / "dictionary.txt";
    if (!folder.empty() && MakeHugeDictionary(huge)) {
        labels.push_back("huge");
        RegisterAll("huge", huge, AssetsWithDictionary(folder / "assets", huge));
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
