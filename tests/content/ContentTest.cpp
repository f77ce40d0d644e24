// Checks the shipped content in assets/: the levels, the board, the word area and the dictionary,
// read through the game's own loader, so that a broken edit fails here with the file and record
// named.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "scenes/GameAssetLoader.h"
#include "scenes/GameSession.h"
#include "support/FileText.h"

namespace Zephyrtiles {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path AssetDir = ZEPHYRTILES_ASSET_DIR;
const fs::path BlockListPath = AssetDir.parent_path() / "tools" / "dictionary_blocklist.txt";

constexpr int SlotCount = 7;

// Everything the tests read, loaded once through the game's own loader. `error` names the file
// and what was wrong with it.
struct Content {
    std::string error;
    GameAssets assets;
    std::string dictionaryText;
    std::vector<std::string> dictionaryLines;
    std::set<std::string> dictionary;

    const std::vector<DealWordCard>& cells() const {
        return assets.gridData->dealingGrid.DealWordCards;
    }
    const std::vector<WordAreaCard>& slots() const {
        return assets.wordAreaData->wordAreaGrid.WordAreaCards;
    }
};

// The whole file, or false with the reason when it is not there.
bool ReadFile(const fs::path& path, std::string& text, std::string& error) {
    if (!fs::is_regular_file(path)) {
        error = path.string() + ": cannot be opened";
        return false;
    }
    text = Testing::ReadText(path);
    return true;
}

Content LoadContent() {
    Content content;
    if (!GameAssetLoader::Load(AssetDir, content.assets, content.error) ||
        !ReadFile(AssetDir / "dictionary.txt", content.dictionaryText, content.error)) {
        return content;
    }
    std::istringstream lines(content.dictionaryText);
    std::string line;
    while (std::getline(lines, line)) {
        content.dictionaryLines.push_back(line);
        content.dictionary.insert(line);
    }
    return content;
}

const Content& Assets() {
    static const Content content = LoadContent();
    return content;
}

std::size_t LetterCount(const LevelDatas& level) {
    std::size_t count = 0;
    for (const LevelWords& word : level.LevelWords) count += word.Word.size();
    return count;
}

bool IsUpperWord(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A slot takes letters in a level when the level has reached its lock count.
int SlotsOpenIn(const Content& content, int levelIndex) {
    const auto& slots = content.slots();
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [levelIndex](const WordAreaCard& slot) {
            return slot.IsActive && !slot.IsLock && levelIndex >= slot.LockLevelCount;
        }));
}

std::vector<const DealWordCard*> OpenCells(const Content& content) {
    std::vector<const DealWordCard*> open;
    for (const DealWordCard& cell : content.cells()) {
        if (cell.IsActive && !cell.IsLock)
            open.push_back(&cell);
    }
    return open;
}

// The level records in playing order.
std::vector<const LevelDatas*> Levels(const Content& content) {
    std::vector<const LevelDatas*> levels;
    for (const auto& level : content.assets.levels) levels.push_back(&level->LevelDatas);
    return levels;
}

class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Assets().error.empty()) << Assets().error; }

    const Content& content = Assets();
    const std::vector<const LevelDatas*> levels = Levels(Assets());
};

TEST_F(ShippedContent, LevelsAreNumberedFromOneInListOrder) {
    ASSERT_GE(levels.size(), 30u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i]->LevelIndex, static_cast<int>(i) + 1) << "level at position " << i;
    }
}

TEST_F(ShippedContent, LevelsHaveTheirWordCountsAndLengths) {
    struct Rule {
        int firstLevel;
        int lastLevel;  // 0: up to the last level
        std::size_t minWords;
        std::size_t maxWords;
        std::size_t minLength;
        std::size_t maxLength;
    };
    // The tutorial spells one short word; the levels after it ask for two to four.
    const Rule rules[] = {
        {1, 1, 1, 1, 3, 3},
        {2, 0, 2, 4, 3, 7},
    };
    for (const Rule& rule : rules) {
        for (const LevelDatas* level : levels) {
            int n = level->LevelIndex;
            if (n < rule.firstLevel || (rule.lastLevel != 0 && n > rule.lastLevel))
                continue;
            EXPECT_GE(level->LevelWords.size(), rule.minWords) << "level " << n;
            EXPECT_LE(level->LevelWords.size(), rule.maxWords) << "level " << n;
            for (const LevelWords& word : level->LevelWords) {
                EXPECT_TRUE(IsUpperWord(word.Word)) << "level " << n << ": " << word.Word;
                EXPECT_GE(word.Word.size(), rule.minLength) << "level " << n << ": " << word.Word;
                EXPECT_LE(word.Word.size(), rule.maxLength) << "level " << n << ": " << word.Word;
            }
        }
    }
}

// The tutorial has the player lay out the dealt letters in order and then swap the last two
// before checking, so the swapped spelling must be accepted for the level to be won.
TEST_F(ShippedContent, TutorialWordStaysAWordAfterItsSwap) {
    ASSERT_FALSE(levels.empty());
    const LevelDatas& tutorial = *levels.front();
    ASSERT_EQ(tutorial.LevelIndex, 1);
    ASSERT_EQ(tutorial.LevelWords.size(), 1u);
    const std::string& word = tutorial.LevelWords.front().Word;
    ASSERT_EQ(word.size(), 3u);
    const std::string swapped{word[0], word[2], word[1]};
    EXPECT_EQ(content.dictionary.count(swapped), 1u) << swapped << " (from " << word << ")";
}

TEST_F(ShippedContent, EveryTargetWordIsADictionaryWordThatFitsTheOpenSlots) {
    for (const LevelDatas* level : levels) {
        const int open = SlotsOpenIn(content, level->LevelIndex);
        for (const LevelWords& word : level->LevelWords) {
            EXPECT_EQ(content.dictionary.count(word.Word), 1u)
                << "level " << level->LevelIndex << ": " << word.Word;
            EXPECT_LE(static_cast<int>(word.Word.size()), open)
                << "level " << level->LevelIndex << ": " << word.Word;
        }
    }
}

// Letters beyond the targets come from words of dealt letters: no more than the deals can bring.
TEST_F(ShippedContent, TotalLetterCountIsTheTargetLettersPlusAtMostTheShippedDeals) {
    SceneConfig config;
    std::string error;
    ASSERT_TRUE(GameSession::ReadConfig(content.assets, "scene.json", config, error)) << error;
    const int deals = config.input.TotalLetterCount;
    for (const LevelDatas* level : levels) {
        const int targetLetters = static_cast<int>(LetterCount(*level));
        EXPECT_GE(level->TotalLetterCount, targetLetters) << "level " << level->LevelIndex;
        EXPECT_LE(level->TotalLetterCount, targetLetters + deals) << "level " << level->LevelIndex;
        if (level->LevelIndex == 1) {
            EXPECT_EQ(level->TotalLetterCount, targetLetters) << "the tutorial ends with its word";
        }
    }
}

TEST_F(ShippedContent, BoardRecordsMatchTheirGridPositions) {
    const DealingGrid& grid = content.assets.gridData->dealingGrid;
    ASSERT_EQ(content.cells().size(), static_cast<std::size_t>(grid.Row * grid.Column));
    for (std::size_t i = 0; i < content.cells().size(); ++i) {
        const DealWordCard& cell = content.cells()[i];
        const int x = static_cast<int>(i) / grid.Column;
        const int z = static_cast<int>(i) % grid.Column;
        EXPECT_EQ(cell.Row, x) << "cell " << i;
        EXPECT_EQ(cell.Column, z) << "cell " << i;
        EXPECT_EQ(cell.Name, "GridElement_" + std::to_string(x) + "_" + std::to_string(z));
        // Every level deals its own words; a starting letter would turn up in all of them.
        EXPECT_TRUE(cell.LinkedLetters.empty()) << "cell " << i;
    }
}

TEST_F(ShippedContent, BoardHasThreeOrFourLocksWithRisingPrices) {
    std::vector<const DealWordCard*> locks;
    for (const DealWordCard& cell : content.cells()) {
        if (cell.IsLock)
            locks.push_back(&cell);
    }
    ASSERT_GE(locks.size(), 3u);
    ASSERT_LE(locks.size(), 4u);
    int previous = 0;
    for (const DealWordCard* lock : locks) {
        EXPECT_TRUE(lock->IsActive) << "cell " << lock->Index << " is locked but inactive";
        EXPECT_GT(lock->LockCoinAmount, previous) << "cell " << lock->Index;
        previous = lock->LockCoinAmount;
    }
}

// Letters are dealt round the open cells and stack, so a cell may hold several; more than four
// a cell would bury letters too deep to play.
TEST_F(ShippedContent, OpenCellsCanHoldTheLongestLevel) {
    const std::size_t open = OpenCells(content).size();
    ASSERT_GE(open, 6u);
    for (const LevelDatas* level : levels) {
        EXPECT_LE(LetterCount(*level), 4 * open)
            << "level " << level->LevelIndex << " over " << open << " open cells";
    }
}

TEST_F(ShippedContent, WordAreaHasSevenSlotsWithTheLockedOnesLast) {
    const WordAreaGrid& grid = content.assets.wordAreaData->wordAreaGrid;
    EXPECT_EQ(grid.Column, SlotCount);
    ASSERT_EQ(content.slots().size(), static_cast<std::size_t>(SlotCount));
    for (int i = 0; i < SlotCount; ++i) {
        const WordAreaCard& slot = content.slots()[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.Column, i) << "slot " << i;
        EXPECT_EQ(slot.Name, "WordArea_" + std::to_string(i));
        EXPECT_TRUE(slot.IsActive) << "slot " << i;
        EXPECT_FALSE(slot.IsLock) << "slot " << i;
        EXPECT_FALSE(slot.IsFull) << "slot " << i;
        if (i > 0) {
            EXPECT_GE(slot.LockLevelCount,
                      content.slots()[static_cast<std::size_t>(i) - 1].LockLevelCount)
                << "slot " << i << " opens before the slot on its left";
        }
    }
    ASSERT_FALSE(levels.empty());
    EXPECT_LT(SlotsOpenIn(content, 1), SlotCount) << "no slot opens in a later level";
    EXPECT_EQ(SlotsOpenIn(content, levels.back()->LevelIndex), SlotCount) << "a slot never opens";
}

// The theme recolours the restart, currency and reach backgrounds and the camera with its first
// preset: the shipped one keeps the look the Theme gives the rest of the HUD.
TEST_F(ShippedContent, FirstColourPresetKeepsTheThemesPanelAndBackground) {
    SceneConfig config;
    std::string error;
    ASSERT_TRUE(GameSession::ReadConfig(content.assets, "scene.json", config, error)) << error;
    ASSERT_FALSE(config.themeManager.colorPresets.empty());
    EXPECT_EQ(config.themeManager.colorPresets[0].UIColor, config.theme.panel);
    EXPECT_EQ(config.themeManager.colorPresets[0].backgroundColor, config.theme.background);
}

TEST_F(ShippedContent, DictionaryIsSortedUniqueUpperCaseWordsWithLfEnds) {
    EXPECT_EQ(content.dictionaryText.find('\r'), std::string::npos) << "dictionary.txt holds a CR";
    ASSERT_FALSE(content.dictionaryText.empty());
    EXPECT_EQ(content.dictionaryText.back(), '\n');
    ASSERT_FALSE(content.dictionaryLines.empty());
    int reported = 0;
    for (std::size_t i = 0; i < content.dictionaryLines.size() && reported < 10; ++i) {
        const std::string& word = content.dictionaryLines[i];
        const bool wellFormed = IsUpperWord(word) && word.size() >= 3 && word.size() <= 8;
        const bool inOrder = i == 0 || content.dictionaryLines[i - 1] < word;
        if (!wellFormed || !inOrder) {
            ++reported;
            ADD_FAILURE() << "dictionary.txt line " << i + 1 << ": \"" << word << "\""
                          << (wellFormed ? " is out of order or repeated"
                                         : " is not 3 to 8 letters A to Z");
        }
    }
}

TEST_F(ShippedContent, DictionaryLeavesOutTheBlockedWords) {
    std::string text;
    std::string error;
    ASSERT_TRUE(ReadFile(BlockListPath, text, error)) << error;
    std::istringstream lines(text);
    std::string line;
    std::size_t entries = 0;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        line.erase(std::remove_if(line.begin(), line.end(),
                                  [](char c) { return c == ' ' || c == '\t' || c == '\r'; }),
                   line.end());
        if (line.empty()) {
            continue;
        }
        ++entries;
        std::transform(line.begin(), line.end(), line.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
        EXPECT_EQ(content.dictionary.count(line), 0u) << line << " is blocked";
    }
    EXPECT_GT(entries, 0u) << BlockListPath.string() << " holds no entry";
}

// The generated levels' target words: each must be one the game accepts and fit the slots open
// past the authored levels.
TEST_F(ShippedContent, CommonWordsAreDictionaryWordsThatFitTheSlots) {
    const std::vector<std::string>& words = content.assets.commonWords;
    EXPECT_GE(words.size(), 1000u);
    const int open = SlotsOpenIn(content, static_cast<int>(levels.size()) + 1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_TRUE(content.dictionary.count(words[i]) == 1 &&
                    static_cast<int>(words[i].size()) <= open)
            << "common_words.txt line " << i + 1 << ": " << words[i];
    }
}

}  // namespace
}  // namespace Zephyrtiles
