#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "platform/time/CalendarDate.h"
#include "scenes/GameAssetLoader.h"
#include "scenes/SceneConfig.h"

namespace Zephyrtiles {

// Makes levels past the authored ones as an author does: target words drawn from the ranked
// common words, a TotalLetterCount of their letters plus a few that the player completes with
// dealt letters and any dictionary words. Levels use the shared board and word area, so only the
// words and the count are made. Everything follows from the level number (or the date) and the
// word list through a PRNG of our own, so every player, on every standard library, gets the same
// level.
class LevelGenerator {
public:
    // What the shared word area and deal button allow: the longest word is the slots open, the
    // letters beyond the targets at most one a deal. The defaults are the shipped assets'.
    struct Limits {
        int slots = 7;
        int deals = 10;
        std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // words of other letters are left out
    };
    // The limits of the levels past the authored ones in these assets.
    static Limits LimitsFor(const GameAssets& assets, const SceneConfig& config);
    // From the assets' ranked common words and limits.
    static LevelGenerator For(const GameAssets& assets, const SceneConfig& config);

    // rankedCommonWords: upper case, most common first.
    explicit LevelGenerator(std::vector<std::string> rankedCommonWords);
    LevelGenerator(std::vector<std::string> rankedCommonWords, Limits limits);

    // Level levelNumber (1-based, as the player counts; meant for the levels past the authored
    // ones). Its LevelIndex is levelNumber.
    LevelData Generate(int levelNumber) const;

    // The daily puzzle of a calendar day, the same for every player: a level of middling
    // difficulty with words of its own, LevelIndex kDailyLevelIndex.
    LevelData Daily(Engine::CalendarDate day) const;
    static constexpr int kDailyLevelIndex = 60;

    // The first level that is generated; the shapes of earlier numbers are its shape.
    static constexpr int kFirstLevel = 41;

    // How hard level levelNumber is: what Generate draws.
    struct Shape {
        int words = 0;
        int shortest = 0;  // letters of a word
        int longest = 0;
        int letters = 0;        // of all the targets
        int extraLetters = 0;   // TotalLetterCount beyond the targets' letters
        std::size_t depth = 0;  // how far into the ranked list words are drawn from
    };
    Shape ShapeOf(int levelNumber) const;

private:
    LevelData Make(const Shape& shape, std::uint64_t seed, int levelIndex) const;

    std::vector<std::string> _words;
    Limits _limits;
};

}  // namespace Zephyrtiles
