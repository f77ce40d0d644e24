// Checks the shipped content in assets/: the levels, the board, the word area and the dictionary,
// read straight from the files so that a broken edit fails here with the file and record named.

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

namespace Zephyrtiles {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path AssetDir = ZEPHYRTILES_ASSET_DIR;
const fs::path BlockListPath = AssetDir.parent_path() / "tools" / "dictionary_blocklist.txt";

constexpr int SlotCount = 7;

struct Level {
    int index = 0;
    int totalLetterCount = 0;
    std::vector<std::string> words;
};

struct Cell {
    std::string name;
    int index = 0;
    int row = 0;
    int column = 0;
    bool isActive = false;
    bool isLock = false;
    int lockCoinAmount = 0;
    std::size_t linkedLetterCount = 0;

    bool IsOpen() const { return isActive && !isLock; }
};

struct Slot {
    std::string name;
    int index = 0;
    int row = 0;
    int column = 0;
    bool isActive = false;
    bool isLock = false;
    int lockLevelCount = 0;
    bool isFull = false;
    std::string letter;
};

// Everything the tests read, loaded once. `error` names the file and what was wrong with it.
struct Content {
    std::string error;
    std::vector<Level> levels;
    float cellSize = 0.0f;
    int rows = 0;
    int columns = 0;
    std::vector<Cell> cells;
    int slotRows = 0;
    int slotColumns = 0;
    std::vector<Slot> slots;
    std::string dictionaryText;
    std::vector<std::string> dictionaryLines;
    std::set<std::string> dictionary;
};

bool ReadText(const fs::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be opened";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool ReadJson(const fs::path& path, json& value, std::string& error) {
    std::string text;
    if (!ReadText(path, text, error)) {
        return false;
    }
    try {
        value = json::parse(text);
    } catch (const json::exception& e) {
        error = path.string() + ": not valid JSON: " + e.what();
        return false;
    }
    return true;
}

// Each reader names the record it is in, so that a missing or mistyped field points at it.
void ReadLevels(const json& file, Content& content, std::string& record) {
    for (std::size_t i = 0; i < file.size(); ++i) {
        record = "level at position " + std::to_string(i);
        const json& data = file.at(i).at("LevelDatas");
        Level level;
        level.index = data.at("LevelIndex").get<int>();
        level.totalLetterCount = data.at("TotalLetterCount").get<int>();
        for (const json& word : data.at("LevelWords")) {
            level.words.push_back(word.at("Word").get<std::string>());
        }
        content.levels.push_back(level);
    }
}

void ReadBoard(const json& file, Content& content, std::string& record) {
    content.cellSize = file.at("CellSize").get<float>();
    const json& grid = file.at("dealingGrid");
    content.rows = grid.at("Row").get<int>();
    content.columns = grid.at("Column").get<int>();
    const json& cards = grid.at("DealWordCards");
    for (std::size_t i = 0; i < cards.size(); ++i) {
        record = "DealWordCards[" + std::to_string(i) + "]";
        const json& card = cards.at(i);
        Cell cell;
        cell.name = card.at("Name").get<std::string>();
        cell.index = card.at("Index").get<int>();
        cell.row = card.at("Row").get<int>();
        cell.column = card.at("Column").get<int>();
        cell.isActive = card.at("IsActive").get<bool>();
        cell.isLock = card.at("IsLock").get<bool>();
        cell.lockCoinAmount = card.at("LockCoinAmount").get<int>();
        cell.linkedLetterCount = card.at("LinkedLetters").size();
        content.cells.push_back(cell);
    }
}

void ReadWordArea(const json& file, Content& content, std::string& record) {
    const json& grid = file.at("wordAreaGrid");
    content.slotRows = grid.at("Row").get<int>();
    content.slotColumns = grid.at("Column").get<int>();
    const json& cards = grid.at("WordAreaCards");
    for (std::size_t i = 0; i < cards.size(); ++i) {
        record = "WordAreaCards[" + std::to_string(i) + "]";
        const json& card = cards.at(i);
        Slot slot;
        slot.name = card.at("Name").get<std::string>();
        slot.index = card.at("Index").get<int>();
        slot.row = card.at("Row").get<int>();
        slot.column = card.at("Column").get<int>();
        slot.isActive = card.at("IsActive").get<bool>();
        slot.isLock = card.at("IsLock").get<bool>();
        slot.lockLevelCount = card.at("LockLevelCount").get<int>();
        slot.isFull = card.at("IsFull").get<bool>();
        slot.letter = card.at("Letter").get<std::string>();
        content.slots.push_back(slot);
    }
}

template <typename Reader>
bool ReadRecords(const fs::path& path, Reader reader, Content& content) {
    json file;
    if (!ReadJson(path, file, content.error)) {
        return false;
    }
    std::string record = "top level";
    try {
        reader(file, content, record);
    } catch (const json::exception& e) {
        content.error = path.string() + ": " + record + ": " + e.what();
        return false;
    }
    return true;
}

Content LoadContent() {
    Content content;
    if (!ReadRecords(AssetDir / "levels.json", ReadLevels, content) ||
        !ReadRecords(AssetDir / "board.json", ReadBoard, content) ||
        !ReadRecords(AssetDir / "wordarea.json", ReadWordArea, content) ||
        !ReadText(AssetDir / "dictionary.txt", content.dictionaryText, content.error)) {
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

std::size_t LetterCount(const Level& level) {
    std::size_t count = 0;
    for (const std::string& word : level.words) {
        count += word.size();
    }
    return count;
}

bool IsUpperWord(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A slot takes letters in a level when the level has reached its lock count.
int SlotsOpenIn(const Content& content, int levelIndex) {
    return static_cast<int>(
        std::count_if(content.slots.begin(), content.slots.end(), [levelIndex](const Slot& slot) {
            return slot.isActive && !slot.isLock && levelIndex >= slot.lockLevelCount;
        }));
}

std::vector<const Cell*> OpenCells(const Content& content) {
    std::vector<const Cell*> open;
    for (const Cell& cell : content.cells) {
        if (cell.IsOpen()) {
            open.push_back(&cell);
        }
    }
    return open;
}

class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Assets().error.empty()) << Assets().error; }

    const Content& content = Assets();
};

TEST_F(ShippedContent, LevelsAreNumberedFromOneInListOrder) {
    ASSERT_GE(content.levels.size(), 30u);
    for (std::size_t i = 0; i < content.levels.size(); ++i) {
        EXPECT_EQ(content.levels[i].index, static_cast<int>(i) + 1) << "level at position " << i;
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
        for (const Level& level : content.levels) {
            if (level.index < rule.firstLevel ||
                (rule.lastLevel != 0 && level.index > rule.lastLevel)) {
                continue;
            }
            EXPECT_GE(level.words.size(), rule.minWords) << "level " << level.index;
            EXPECT_LE(level.words.size(), rule.maxWords) << "level " << level.index;
            for (const std::string& word : level.words) {
                EXPECT_TRUE(IsUpperWord(word)) << "level " << level.index << ": " << word;
                EXPECT_GE(word.size(), rule.minLength) << "level " << level.index << ": " << word;
                EXPECT_LE(word.size(), rule.maxLength) << "level " << level.index << ": " << word;
            }
        }
    }
}

// The tutorial has the player lay out the dealt letters in order and then swap the last two
// before checking, so the swapped spelling must be accepted for the level to be won.
TEST_F(ShippedContent, TutorialWordStaysAWordAfterItsSwap) {
    ASSERT_FALSE(content.levels.empty());
    const Level& tutorial = content.levels.front();
    ASSERT_EQ(tutorial.index, 1);
    ASSERT_EQ(tutorial.words.size(), 1u);
    const std::string& word = tutorial.words.front();
    ASSERT_EQ(word.size(), 3u);
    const std::string swapped{word[0], word[2], word[1]};
    EXPECT_EQ(content.dictionary.count(swapped), 1u) << swapped << " (from " << word << ")";
}

TEST_F(ShippedContent, EveryTargetWordIsADictionaryWord) {
    for (const Level& level : content.levels) {
        for (const std::string& word : level.words) {
            EXPECT_EQ(content.dictionary.count(word), 1u)
                << "level " << level.index << ": " << word;
        }
    }
}

TEST_F(ShippedContent, TotalLetterCountIsTheLettersOfTheTargetWords) {
    for (const Level& level : content.levels) {
        EXPECT_EQ(level.totalLetterCount, static_cast<int>(LetterCount(level)))
            << "level " << level.index;
    }
}

TEST_F(ShippedContent, EveryTargetWordFitsTheSlotsOpenInItsLevel) {
    for (const Level& level : content.levels) {
        const int open = SlotsOpenIn(content, level.index);
        for (const std::string& word : level.words) {
            EXPECT_LE(static_cast<int>(word.size()), open)
                << "level " << level.index << ": " << word;
        }
    }
}

TEST_F(ShippedContent, BoardRecordsMatchTheirGridPositions) {
    EXPECT_GT(content.cellSize, 0.0f);
    ASSERT_GT(content.rows, 0);
    ASSERT_GT(content.columns, 0);
    ASSERT_EQ(content.cells.size(), static_cast<std::size_t>(content.rows * content.columns));
    for (std::size_t i = 0; i < content.cells.size(); ++i) {
        const Cell& cell = content.cells[i];
        const int x = static_cast<int>(i) / content.columns;
        const int z = static_cast<int>(i) % content.columns;
        EXPECT_EQ(cell.index, static_cast<int>(i)) << "cell " << i;
        EXPECT_EQ(cell.row, x) << "cell " << i;
        EXPECT_EQ(cell.column, z) << "cell " << i;
        EXPECT_EQ(cell.name, "GridElement_" + std::to_string(x) + "_" + std::to_string(z));
        // Every level deals its own words; a starting letter would turn up in all of them.
        EXPECT_EQ(cell.linkedLetterCount, 0u) << "cell " << i;
    }
}

TEST_F(ShippedContent, BoardHasThreeOrFourLocksWithRisingPrices) {
    std::vector<const Cell*> locks;
    for (const Cell& cell : content.cells) {
        if (cell.isLock) {
            locks.push_back(&cell);
        }
    }
    ASSERT_GE(locks.size(), 3u);
    ASSERT_LE(locks.size(), 4u);
    int previous = 0;
    for (const Cell* lock : locks) {
        EXPECT_TRUE(lock->isActive) << "cell " << lock->index << " is locked but inactive";
        EXPECT_GT(lock->lockCoinAmount, previous) << "cell " << lock->index;
        previous = lock->lockCoinAmount;
    }
}

// Letters are dealt round the open cells and stack, so a cell may hold several; more than four
// a cell would bury letters too deep to play.
TEST_F(ShippedContent, OpenCellsCanHoldTheLongestLevel) {
    const std::size_t open = OpenCells(content).size();
    ASSERT_GE(open, 6u);
    for (const Level& level : content.levels) {
        EXPECT_LE(LetterCount(level), 4 * open)
            << "level " << level.index << " over " << open << " open cells";
    }
}

// The tutorial's hand points at fixed canvas positions for the first, second and third letter,
// which are dealt on the first three open cells. With the board turned a quarter turn (grid Z
// across the screen to the right, grid X down it) and 100 canvas units a world unit, the cells
// must keep that pattern once the board is moved into place.
TEST_F(ShippedContent, FirstThreeOpenCellsSitUnderTheTutorialHand) {
    const std::vector<const Cell*> open = OpenCells(content);
    ASSERT_GE(open.size(), 3u);
    const double hand[3][2] = {{-40.0, 270.0}, {-40.0, 150.0}, {190.0, 270.0}};
    const double c = content.cellSize;
    double cell[3][2];
    for (int i = 0; i < 3; ++i) {
        const Cell& at = *open[static_cast<std::size_t>(i)];
        const double localX = at.row * c + (at.column % 2 == 1 ? c / 2.0 : 0.0);
        const double localZ = at.column * c * 0.866;
        cell[i][0] = 100.0 * localZ;
        cell[i][1] = -100.0 * localX;
    }
    // Best translation: the mean offset between the cells and the hand.
    double shift[2] = {0.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 2; ++k) {
            shift[k] += (hand[i][k] - cell[i][k]) / 3.0;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const double dx = cell[i][0] + shift[0] - hand[i][0];
        const double dy = cell[i][1] + shift[1] - hand[i][1];
        EXPECT_LE(std::hypot(dx, dy), 45.0)
            << "open cell " << i << " (cell " << open[i]->index << ")";
    }
}

TEST_F(ShippedContent, WordAreaHasSevenSlotsWithTheLockedOnesLast) {
    EXPECT_EQ(content.slotRows, 1);
    EXPECT_EQ(content.slotColumns, SlotCount);
    ASSERT_EQ(content.slots.size(), static_cast<std::size_t>(SlotCount));
    for (int i = 0; i < SlotCount; ++i) {
        const Slot& slot = content.slots[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.index, i);
        EXPECT_EQ(slot.row, 0) << "slot " << i;
        EXPECT_EQ(slot.column, i) << "slot " << i;
        EXPECT_EQ(slot.name, "WordArea_" + std::to_string(i));
        EXPECT_TRUE(slot.isActive) << "slot " << i;
        EXPECT_FALSE(slot.isLock) << "slot " << i;
        EXPECT_FALSE(slot.isFull) << "slot " << i;
        EXPECT_EQ(slot.letter, "") << "slot " << i;
        if (i > 0) {
            EXPECT_GE(slot.lockLevelCount,
                      content.slots[static_cast<std::size_t>(i) - 1].lockLevelCount)
                << "slot " << i << " opens before the slot on its left";
        }
    }
    ASSERT_FALSE(content.levels.empty());
    const int lastLevel = content.levels.back().index;
    EXPECT_LT(SlotsOpenIn(content, 1), SlotCount) << "no slot opens in a later level";
    EXPECT_EQ(SlotsOpenIn(content, lastLevel), SlotCount) << "a slot never opens";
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
    ASSERT_TRUE(ReadText(BlockListPath, text, error)) << error;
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

}  // namespace
}  // namespace Zephyrtiles
