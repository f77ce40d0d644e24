#include "solver/LevelGenerator.h"

#include <algorithm>
#include <utility>

namespace Zephyrtiles {

namespace {

// Draws of one level's words; only a list too short for the shape uses them all, and then the
// last draw stands.
constexpr int kAttempts = 1000;

// splitmix64: tiny, well mixed, and the same everywhere, unlike the standard distributions.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Distinct seeds for the levels and the days, so a day never repeats a level.
constexpr std::uint64_t kLevelStream = 0x4C6576656C000000ull;
constexpr std::uint64_t kDailyStream = 0x4461696C79000000ull;

int Length(const std::string& word) {
    return static_cast<int>(word.size());
}

}  // namespace

LevelGenerator::LevelGenerator(std::vector<std::string> rankedCommonWords)
    : LevelGenerator(std::move(rankedCommonWords), Limits{}) {}

LevelGenerator::LevelGenerator(std::vector<std::string> rankedCommonWords, Limits limits)
    : _limits(std::move(limits)) {
    for (std::string& word : rankedCommonWords) {
        const bool spellable = std::all_of(word.begin(), word.end(), [this](char c) {
            return _limits.alphabet.find(c) != std::string::npos;
        });
        if (spellable && !word.empty())
            _words.push_back(std::move(word));
    }
}

LevelGenerator::Limits LevelGenerator::LimitsFor(const GameAssets& assets,
                                                 const SceneConfig& config) {
    Limits limits;
    const auto& slots = assets.wordAreaData->wordAreaGrid.WordAreaCards;
    // Slots open with the level number and never close, so those open at the first generated
    // level are open at every later one.
    limits.slots = static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) {
        return s.IsActive && !s.IsLock && s.LockLevelCount <= kFirstLevel;
    }));
    limits.deals = config.input.TotalLetterCount;
    limits.alphabet = config.data.alphabet;
    return limits;
}

LevelGenerator LevelGenerator::For(const GameAssets& assets, const SceneConfig& config) {
    return LevelGenerator(assets.commonWords, LimitsFor(assets, config));
}

LevelGenerator::Shape LevelGenerator::ShapeOf(int levelNumber) const {
    const int k = std::max(levelNumber, kFirstLevel) - kFirstLevel;
    Shape shape;
    // Level 41 follows the last authored levels (four words of six letters, a few letters
    // more); from there words lengthen, a fifth word comes, and more letters lie beyond them.
    shape.words = std::min(4 + k / 300, 5);
    shape.shortest = 3;
    shape.longest = _limits.slots;
    // The letters grow by one every 60 levels up to 28, two more than the authored levels'
    // most: past that (or past five letters beyond them) the planner runs out of deals on some
    // seeds of a few levels in a hundred.
    shape.letters = std::min({24 + k / 60, 28, shape.words * shape.longest});
    shape.extraLetters = std::clamp(4 + k / 300, 0, std::min(5, _limits.deals));
    shape.depth = static_cast<std::size_t>(std::min(600 + 5 * k, 3000));
    return shape;
}

LevelData LevelGenerator::Generate(int levelNumber) const {
    return Make(ShapeOf(levelNumber), kLevelStream ^ static_cast<std::uint64_t>(levelNumber),
                levelNumber);
}

LevelData LevelGenerator::Daily(Engine::CalendarDate day) const {
    return Make(ShapeOf(kDailyLevelIndex),
                kDailyStream ^ static_cast<std::uint64_t>(day.DayNumber()), kDailyLevelIndex);
}

LevelData LevelGenerator::Make(const Shape& shape, std::uint64_t seed, int levelIndex) const {
    // The words the shape allows; when too few are that common, any that fit the slots.
    std::vector<const std::string*> pool;
    const std::size_t depth = std::min(shape.depth, _words.size());
    for (std::size_t i = 0; i < depth; ++i) {
        const int length = Length(_words[i]);
        if (length >= shape.shortest && length <= shape.longest)
            pool.push_back(&_words[i]);
    }
    if (pool.size() < static_cast<std::size_t>(shape.words)) {
        pool.clear();
        for (const std::string& word : _words) {
            if (!word.empty() && Length(word) <= _limits.slots)
                pool.push_back(&word);
        }
    }
    const std::size_t count = std::min(pool.size(), static_cast<std::size_t>(shape.words));

    std::uint64_t state = seed;
    std::vector<const std::string*> chosen;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        chosen.clear();
        while (chosen.size() < count) {
            const std::string* word = pool[NextRandom(state) % pool.size()];
            if (std::find(chosen.begin(), chosen.end(), word) == chosen.end())
                chosen.push_back(word);
        }
        int letters = 0;
        for (const std::string* word : chosen) letters += Length(*word);
        if (letters != shape.letters)
            continue;
        // No word inside another: finding the longer would spell the shorter's cards twice.
        const bool nested = std::any_of(chosen.begin(), chosen.end(), [&](const std::string* a) {
            return std::any_of(chosen.begin(), chosen.end(), [&](const std::string* b) {
                return a != b && b->find(*a) != std::string::npos;
            });
        });
        if (!nested)
            break;
    }

    LevelData level;
    level.LevelDatas.LevelIndex = levelIndex;
    int letters = 0;
    for (const std::string* word : chosen) {
        level.LevelDatas.LevelWords.push_back({*word, false});
        letters += Length(*word);
    }
    level.LevelDatas.TotalLetterCount = letters + shape.extraLetters;
    return level;
}

}  // namespace Zephyrtiles
