// How fast the dictionary answers the word check and the deal, with its index and by the
// baselines a plain implementation would use (a hash set of the words for the check, a scan
// over precomputed letter masks for the deal), on the shipped dictionary and on a large one of
// about 429,000 words made here from Debian's wamerican-insane (every all-lowercase word, of any
// length); how much memory it holds per word and how long loading it takes (the file read, the
// text cut and the index built); and, in the game scene built on each dictionary, a whole word
// check that accepts nothing and a whole deal. Prints the goals from the medians of the
// repetitions after the times.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "BenchGoals.h"
#include "CountingAllocator.h"
#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/LevelManager.h"
#include "data/LetterText.h"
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
const fs::path kLargeWordList = "/usr/share/dict/american-english-insane";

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

// The baselines, built from the dictionary's entries as the controller cuts them: a hash set of
// the entries for the word check, and for the deal each entry's letter mask (a bit for each of A
// to Z, one for any other character) and length, scanned in order.
class Baseline {
public:
    explicit Baseline(const std::string& text)
        : _entries(VocabularyController::CutEntries(text)), _set(_entries.begin(), _entries.end()) {
        _masks.reserve(_entries.size());
        _lengths.reserve(_entries.size());
        for (const std::string& entry : _entries) {
            _masks.push_back(Mask(entry));
            _lengths.push_back(static_cast<std::uint32_t>(Zephyrtiles::SplitUtf8(entry).size()));
        }
    }
    const std::vector<std::string>& entries() const { return _entries; }

    bool Search(const std::string& word) const { return _set.count(word) != 0; }

    std::vector<std::string> FindAllWords(const std::string& letters, int wordSize) const {
        std::vector<std::string> found;
        if (letters.empty() || wordSize < 0)
            return found;
        const std::uint32_t needed = Mask(letters);
        // Only A to Z have bits of their own; other characters are looked for in the entry.
        const bool maskDecides = (needed & kOther) == 0;
        const std::vector<std::string> characters =
            maskDecides ? std::vector<std::string>() : Zephyrtiles::SplitUtf8(letters);
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if ((_masks[i] & needed) != needed ||
                _lengths[i] > static_cast<std::uint32_t>(wordSize))
                continue;
            if (!maskDecides &&
                !std::all_of(characters.begin(), characters.end(), [&](const std::string& c) {
                    return _entries[i].find(c) != std::string::npos;
                }))
                continue;
            found.push_back(_entries[i]);
        }
        return found;
    }

private:
    static constexpr std::uint32_t kOther = 1u << 26;
    static std::uint32_t Mask(const std::string& text) {
        std::uint32_t mask = 0;
        for (char c : text) mask |= c >= 'A' && c <= 'Z' ? 1u << (c - 'A') : kOther;
        return mask;
    }
    std::vector<std::string> _entries;
    std::unordered_set<std::string> _set;
    std::vector<std::uint32_t> _masks;
    std::vector<std::uint32_t> _lengths;
};

// Half words of the dictionary spread over it, half words it lacks: each entry reversed and
// prefixed with Q, the kind of miss the check meets when it tries the leading parts of a word.
std::vector<std::string> SearchWords(const std::vector<std::string>& entries) {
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

void CheckAgreement(const std::string& label, const VocabularyController& dictionary,
                    const Baseline& baseline) {
    for (const std::string& word : SearchWords(baseline.entries())) {
        if (dictionary.SearchWithForeach(word) != baseline.Search(word)) {
            std::fprintf(stderr, "dictionary_bench: %s: the search disagrees on %s\n",
                         label.c_str(), word.c_str());
            std::exit(1);
        }
    }
    for (const std::string& letters : kLetterSets) {
        if (dictionary.FindAllWords(letters, kWordSize) !=
            baseline.FindAllWords(letters, kWordSize)) {
            std::fprintf(stderr, "dictionary_bench: %s: FindAllWords disagrees on %s\n",
                         label.c_str(), letters.c_str());
            std::exit(1);
        }
    }
}

void RegisterSearch(const std::string& label, const std::string& text, bool indexed) {
    const std::string name = label + "/SearchWithForeach/" + (indexed ? "indexed" : "hashset");
    benchmark::RegisterBenchmark(name.c_str(), [text, indexed](benchmark::State& state) {
        const Dictionary dictionary(text);
        const Baseline baseline(text);
        const std::vector<std::string> words = SearchWords(baseline.entries());
        for (auto _ : state) {
            for (const std::string& word : words) {
                benchmark::DoNotOptimize(indexed ? (*dictionary).SearchWithForeach(word)
                                                 : baseline.Search(word));
            }
        }
        state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
    })->Unit(benchmark::kMicrosecond);
}

void RegisterFindAllWords(const std::string& label, const std::string& text,
                          const std::string& letters, bool indexed) {
    const std::string name =
        label + "/FindAllWords/" + (indexed ? "indexed/" : "maskscan/") + letters;
    benchmark::RegisterBenchmark(name.c_str(), [text, letters, indexed](benchmark::State& state) {
        const Dictionary dictionary(text);
        const Baseline baseline(text);
        std::size_t found = 0;
        for (auto _ : state) {
            const std::vector<std::string> words =
                indexed ? (*dictionary).FindAllWords(letters, kWordSize)
                        : baseline.FindAllWords(letters, kWordSize);
            found = words.size();
            benchmark::DoNotOptimize(words.data());
        }
        state.counters["words"] = static_cast<double>(found);
    })->Unit(benchmark::kMicrosecond);
}

// The heap a dictionary holds per entry once built, its text included: what was allocated
// from before the file is read to after the controller is created, less what was freed.
struct Memory {
    double indexedBytesPerWord = 0;
    double hashsetBytesPerWord = 0;
};

Memory CountMemory(const fs::path& path) {
    using Zephyrtiles::Bench::liveBytes;
    // Only while counting: a block allocated before and freed during the count lowers the
    // figure a little, never raises it.
    Zephyrtiles::Bench::countingBytes = true;
    Memory memory;
    const auto entries =
        static_cast<double>(VocabularyController::CutEntries(ReadOrExit(path)).size());
    long long before = liveBytes.load();
    // The store itself, built afresh: the controller would find the one the run already shares.
    auto dictionary = std::make_unique<Zephyrtiles::Dictionary>(ReadOrExit(path));
    memory.indexedBytesPerWord = static_cast<double>(liveBytes.load() - before) / entries;
    dictionary.reset();
    before = liveBytes.load();
    auto set = std::make_unique<std::unordered_set<std::string>>();
    {
        const std::string text = ReadOrExit(path);
        for (const std::string& entry : VocabularyController::CutEntries(text)) set->insert(entry);
    }
    memory.hashsetBytesPerWord = static_cast<double>(liveBytes.load() - before) / entries;
    set.reset();
    Zephyrtiles::Bench::countingBytes = false;
    return memory;
}
std::map<std::string, Memory> memories;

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
// CheckWord, and the second ends the press. The whole press is timed, its ending step included:
// pausing the timer around that step would cost more than the step.
void RegisterCheck(const std::string& label, const fs::path& assetDir) {
    const std::string name = label + "/WholeCheck/" + kRejectedWord;
    benchmark::RegisterBenchmark(name.c_str(), [assetDir](benchmark::State& state) {
        GameScene scene(assetDir);
        scene.Lay(kRejectedWord);
        const Zephyrtiles::VocabularyController& vocabulary =
            *Zephyrtiles::VocabularyController::Instance;
        for (std::size_t length = 1; length <= kRejectedWord.size(); ++length) {
            const std::string part = kRejectedWord.substr(0, length);
            // A dictionary of every length holds single letters: no word area is rejected.
            if (vocabulary.FindTheWordFromLevelWords(part) != -1 ||
                vocabulary.SearchWithForeach(part)) {
                state.SkipWithError((part + " is a word, so the check would stop early").c_str());
                return;
            }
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
            tweens.Advance();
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
    benchmark::RegisterBenchmark(
        name.c_str(),
        [assetDir, letters](benchmark::State& state) {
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
                grid.CurrentWord.clear();
                // The pool hands out its front card first.
                Engine::SceneObject* card = pool.IdleCards().front();
                // Only the deal is timed, by the clock read either side of it (a few tens of
                // nanoseconds), not by pausing the benchmark's timer around the card's return.
                const auto start = std::chrono::steady_clock::now();
                grid.GenerateNewLetters(glm::vec3(0.0f));
                state.SetIterationTime(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                        .count());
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
            }
            if (pool.IdleCount() != idle)
                GameScene::Fail("the dealt cards did not all go back to the pool");
            // The share of deals that left letters of a word for the word area queued for later
            // deals.
            state.counters["queued"] =
                static_cast<double>(queued) / static_cast<double>(state.iterations());
        })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

void RegisterAll(const std::string& label, const fs::path& path, const fs::path& assetDir) {
    const std::string text = ReadOrExit(path);
    {
        const Dictionary dictionary(text);
        const Baseline baseline(text);
        CheckAgreement(label, *dictionary, baseline);
        std::printf("%s: %zu entries from %s\n", label.c_str(), baseline.entries().size(),
                    path.c_str());
    }
    memories[label] = CountMemory(path);
    for (bool indexed : {true, false}) RegisterSearch(label, text, indexed);
    for (const std::string& letters : kLetterSets) {
        for (bool indexed : {true, false}) RegisterFindAllWords(label, text, letters, indexed);
    }
    RegisterLoad(label, path);
    RegisterCheck(label, assetDir);
    for (const std::string& letters : kDealLetters) RegisterDeal(label, assetDir, letters);
}

// The large dictionary: every word of the list in lower case letters only, of any length, in
// upper case, sorted and once each, as the shipped dictionary is written. False, with the reason
// said, when it cannot be made.
bool MakeLargeDictionary(const fs::path& output) {
    std::ifstream in(kLargeWordList);
    if (!in) {
        std::printf("large dictionary skipped: %s is missing (Debian package wamerican-insane)\n",
                    kLargeWordList.c_str());
        return false;
    }
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() &&
            std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            std::transform(line.begin(), line.end(), line.begin(),
                           [](char c) { return static_cast<char>(c - 'a' + 'A'); });
            words.insert(line);
        }
    }
    std::ofstream out(output);
    for (const std::string& word : words) out << word << '\n';
    if (!out.flush()) {
        std::printf("large dictionary skipped: %s cannot be written\n", output.c_str());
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

using Zephyrtiles::Bench::MedianReporter;
using Zephyrtiles::Bench::PrintGoal;

// The baseline's median over the index's, each summed over `suffixes`, against `goal`.
void PrintSpeedup(const MedianReporter& r, const std::string& label, const std::string& what,
                  const std::string& baseline, const std::vector<std::string>& suffixes,
                  double goal) {
    double indexed = 0;
    double plain = 0;
    for (const std::string& suffix : suffixes) {
        const double* fast = r.Seconds(label + "/" + what + "/indexed" + suffix);
        const double* slow = r.Seconds(label + "/" + what + "/" + baseline + suffix);
        if (fast == nullptr || slow == nullptr) {
            PrintGoal(label + " " + what + ": " + baseline + " / indexed", nullptr, false, goal,
                      "x");
            return;
        }
        indexed += *fast;
        plain += *slow;
        if (suffixes.size() > 1)
            std::printf("    %-54s %9.1f us %9.1f us %7.1fx\n", (what + suffix).c_str(),
                        *fast * 1e6, *slow * 1e6, *slow / *fast);
    }
    const double ratio = plain / indexed;
    PrintGoal(label + " " + what + ": " + baseline + " / indexed", &ratio, false, goal, "x");
}

void PrintSummary(const MedianReporter& r, const std::vector<std::string>& labels) {
    std::vector<std::string> letterSuffixes;
    for (const std::string& letters : kLetterSets) letterSuffixes.push_back("/" + letters);
    Zephyrtiles::Bench::PrintGoalsHeading();
    for (const std::string& label : labels) {
        const bool large = label == "large";
        PrintSpeedup(r, label, "SearchWithForeach", "hashset", {""}, 2);
        PrintSpeedup(r, label, "FindAllWords", "maskscan", letterSuffixes, 5);
        const Memory& memory = memories.at(label);
        PrintGoal(label + " memory, bytes a word", &memory.indexedBytesPerWord, true, 40, "B");
        std::printf("    (a hash set of the words holds %.1f bytes a word)\n",
                    memory.hashsetBytesPerWord);
        if (large)
            // The first load of a run builds it; later loads (Load) find it built.
            Zephyrtiles::Bench::PrintTimeGoal(r, label + " load (first, built)", label + "/Build",
                                              30);
        // The whole operations in the game scene, against their limits.
        const double limitUs = large ? 200 : 100;
        auto whole = [&](const std::string& name, double limit) {
            const double* seconds = r.Seconds(name);
            const double us = seconds != nullptr ? *seconds * 1e6 : 0;
            PrintGoal(name, seconds != nullptr ? &us : nullptr, true, limit, "us");
        };
        whole(label + "/WholeCheck/" + kRejectedWord, limitUs);
        for (const std::string& letters : kDealLetters)
            whole(label + "/WholeDeal/" + letters, large && letters == "CAR" ? 50 : limitUs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!Zephyrtiles::Bench::Initialize(argc, argv))
        return 2;

    std::vector<std::string> labels = {"shipped"};
    RegisterAll("shipped", kShippedDictionary, ZEPHYRTILES_ASSET_DIR);

    const fs::path folder = TempFolder("zephyrtiles-dictionary");
    const fs::path large = folder / "dictionary.txt";
    if (!folder.empty() && MakeLargeDictionary(large)) {
        labels.push_back("large");
        RegisterAll("large", large, AssetsWithDictionary(folder / "assets", large));
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, labels);
    benchmark::Shutdown();

    std::error_code ignored;
    if (!folder.empty())
        fs::remove_all(folder, ignored);
    return 0;
}
