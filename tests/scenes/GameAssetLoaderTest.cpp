/*
 * Runs GameAssetLoader::Load on real files and checks both outcomes: the records it fills in on
 * success, and the error text it gives on failure. The first test reads the fixture directory as
 * it stands; the others change an AssetCopy first and then load from that copy's directory.
 * Failures are driven by a table in which each row damages one file, and a shared loop builds the
 * expected "<path>: <message>" prefix and checks that no levels or grids were handed back.
 * Changing the loader's wording or a fixture value therefore means changing the matching
 * expectation here.
 */
#include "scenes/GameAssetLoader.h"

#include <functional>

#include <gtest/gtest.h>

#include "data/RecordPrinting.h"
#include "support/AssetCopy.h"

namespace Zephyrtiles {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using Testing::AssetCopy;

// The later tests edit levels, cells and slots by position, so the sizes pinned here (three
// levels, nine cells, five slots) are also what those edits build on.
TEST(GameAssetLoader, LoadsTheFixtureAsAuthored) {
    GameAssets assets;
    std::string error;
    ASSERT_TRUE(GameAssetLoader::Load(Testing::FixtureAssetDir(), assets, error)) << error;

    // Sizes are asserted rather than expected wherever indexing follows, because carrying on with
    // a shorter vector would read past its end.
    ASSERT_EQ(assets.levels.size(), 3u);
    // The first level is compared as a whole record, the others by selected fields. LevelIndex
    // counts from 1 while the vector counts from 0, so levels[0] holds 1 and levels[2] holds 3.
    LevelDatas first;
    first.LevelIndex = 1;
    first.TotalLetterCount = 3;
    first.LevelWords = {{"CAT", false}};
    EXPECT_EQ(assets.levels[0]->LevelDatas, first);
    EXPECT_EQ(assets.levels[1]->LevelDatas.TotalLetterCount, 6);
    ASSERT_EQ(assets.levels[2]->LevelDatas.LevelWords.size(), 2u);
    EXPECT_EQ(assets.levels[2]->LevelDatas.LevelWords[1].Word, "MOON");
    EXPECT_EQ(assets.levels[2]->LevelDatas.LevelIndex, 3);

    // Vector equality is ordered: the words must come back in this sequence, which is not
    // alphabetical, so a loader that sorted them would fail.
    EXPECT_EQ(assets.commonWords,
              (std::vector<std::string>{"SUN", "MOON", "DOG", "CAT", "MUD", "SON"}));

    // The pointer must be set before the lines below dereference it, hence the assertion.
    ASSERT_TRUE(assets.gridData);
    EXPECT_EQ(assets.gridData->CellSize, 1.0f);
    const DealingGrid& board = assets.gridData->dealingGrid;
    EXPECT_EQ(board.Row, 3);
    EXPECT_EQ(board.Column, 3);
    ASSERT_EQ(board.DealWordCards.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const DealWordCard& cell = board.DealWordCards[i];
        EXPECT_EQ(cell.Name, "Cell_" + std::to_string(i));
        EXPECT_EQ(cell.Index, i);
        // Cells are stored row by row with 3 columns: cell 7 must have Row 2 and Column 1, since 2
        // * 3 + 1 = 7.
        EXPECT_EQ(cell.Row * 3 + cell.Column, i);
        // Cell 7 is the one inactive cell, and cells 4 and 8 are the locked ones. Streaming i
        // names the cell when a flag is wrong, as the flags alone would not tell.
        EXPECT_EQ(cell.IsActive, i != 7) << i;
        EXPECT_EQ(cell.IsLock, i == 4 || i == 8) << i;
        EXPECT_TRUE(cell.LinkedLetters.empty());
    }
    // The two locked cells carry different prices, so a loader that gave every lock the same
    // amount would be noticed.
    EXPECT_EQ(board.DealWordCards[4].LockCoinAmount, 50);
    EXPECT_EQ(board.DealWordCards[8].LockCoinAmount, 150);

    ASSERT_TRUE(assets.wordAreaData);
    EXPECT_EQ(assets.wordAreaData->CellSize, 1.0f);
    const WordAreaGrid& wordArea = assets.wordAreaData->wordAreaGrid;
    EXPECT_EQ(wordArea.Row, 1);
    EXPECT_EQ(wordArea.Column, 5);
    ASSERT_EQ(wordArea.WordAreaCards.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const WordAreaCard& slot = wordArea.WordAreaCards[i];
        EXPECT_EQ(slot.Name, "Slot_" + std::to_string(i));
        EXPECT_EQ(slot.Index, i);
        EXPECT_TRUE(slot.IsActive);
        // Just the last slot is held back by level, with a count of 3; the four before it have 0.
        EXPECT_EQ(slot.LockLevelCount, i == 4 ? 3 : 0);
        EXPECT_FALSE(slot.IsFull);
        EXPECT_EQ(slot.Letter, "");
    }

    EXPECT_TRUE(assets.sceneValues.is_object());
}

// The length rule for letters counts characters, not bytes: "\xC3\x9C" is two bytes in UTF-8 but a
// single character. A check on std::string::size() would see 2 and refuse it, which is what this
// test guards against for both board cells and word-area slots.
TEST(GameAssetLoader, AcceptsStartingLettersOfOneCharacterBeyondAscii) {
    AssetCopy copy;
    copy.Edit("board.json", [](json& j) {
        j["dealingGrid"]["DealWordCards"][0]["LinkedLetters"] = {"A", "\xC3\x9C"};
    });
    copy.Edit("wordarea.json", [](json& j) {
        j["wordAreaGrid"]["WordAreaCards"][0]["Letter"] = "\xC3\x9C";
        j["wordAreaGrid"]["WordAreaCards"][0]["IsFull"] = true;
    });
    // Replaces the whole scene file with one nested value. The lookup through sceneValues below
    // shows that the loader passes the parsed JSON on with its structure intact.
    copy.Write("scene.json", R"({"CanvasController": {"goldFactor": 2}})");
    GameAssets assets;
    std::string error;
    ASSERT_TRUE(GameAssetLoader::Load(copy.Dir(), assets, error)) << error;
    EXPECT_EQ(assets.gridData->dealingGrid.DealWordCards[0].LinkedLetters,
              (std::vector<std::string>{"A", "\xC3\x9C"}));
    EXPECT_EQ(assets.sceneValues["CanvasController"]["goldFactor"], 2);
}

// One row of the failure table. The damage is a function and not a replacement text, so a row can
// rewrite, edit or delete a file, or put a directory in its place.
struct BrokenAsset {
    const char* what;  // the check
    const char* file;
    // Receives the copy made for this row alone and changes the files under its directory before
    // Load is called.
    std::function<void(const AssetCopy&)> breakIt;
    const char* message;  // what follows "<file>: "
};

void EditJson(const AssetCopy& copy, const char* file, std::function<void(json&)> edit) {
    copy.Edit(file, edit);
}

// Each message must lead the person editing the assets to the exact spot: the file, then the
// record with its position, then the field and the value found. Records are counted from 0, as in
// levels[2] for the third level, whereas lines of the word list are counted from 1.
TEST(GameAssetLoader, ABrokenAssetIsReportedWithItsFileRecordAndField) {
    const BrokenAsset cases[] = {
        {"not JSON", "board.json",
         [](const AssetCopy& c) { c.Write("board.json", R"({"CellSize": 1.0,)"); },
         "not valid JSON: parse error at line 1, column 18"},
        {"an empty file", "levels.json", [](const AssetCopy& c) { c.Write("levels.json", ""); },
         "not valid JSON: empty file"},
        {"a missing file", "wordarea.json",
         [](const AssetCopy& c) { fs::remove(c.Dir() / "wordarea.json"); }, "cannot be opened"},
        {"a file that cannot be read", "scene.json",
         [](const AssetCopy& c) {
             // The file has to go first, since a directory cannot be created over an existing
             // file. On Linux a directory can be opened for reading but the read itself fails,
             // which reaches a different message from the missing file above.
             fs::remove(c.Dir() / "scene.json");
             fs::create_directory(c.Dir() / "scene.json");
         },
         "cannot read: Is a directory"},
        {"a wrong type in a cell", "board.json",
         [](const AssetCopy& c) {
             // The braces build a JSON array with the single element 5, so the error has to name
             // element 0 of LinkedLetters and not the field as a whole.
             EditJson(c, "board.json",
                      [](json& j) { j["dealingGrid"]["DealWordCards"][3]["LinkedLetters"] = {5}; });
         },
         "dealingGrid.DealWordCards[3], field LinkedLetters[0]: expected a string"},
        {"a wrong type in a level word", "levels.json",
         [](const AssetCopy& c) {
             EditJson(c, "levels.json",
                      [](json& j) { j[1]["LevelDatas"]["LevelWords"][0]["Word"] = 5; });
         },
         "levels[1].LevelDatas.LevelWords[0], field Word: expected a string"},
        {"a wrong type in the word-area grid", "wordarea.json",
         [](const AssetCopy& c) {
             // A number written as a string is refused, not converted.
             EditJson(c, "wordarea.json", [](json& j) { j["wordAreaGrid"]["Column"] = "5"; });
         },
         "wordAreaGrid, field Column: expected an integer"},
        {"a level that is not an object", "levels.json",
         [](const AssetCopy& c) { EditJson(c, "levels.json", [](json& j) { j[2] = "SUN"; }); },
         "levels[2]: expected an object"},
        {"levels that are not a list", "levels.json",
         [](const AssetCopy& c) { c.Write("levels.json", R"({"LevelDatas": {}})"); },
         "levels: expected an array of levels"},
        {"a cell Index off its position", "board.json",
         [](const AssetCopy& c) {
             EditJson(c, "board.json",
                      [](json& j) { j["dealingGrid"]["DealWordCards"][4]["Index"] = 5; });
         },
         "dealingGrid.DealWordCards[4], field Index: is 5, expected its position 4"},
        {"a slot Index off its position", "wordarea.json",
         [](const AssetCopy& c) {
             // An absent Index reads as 0, so the record has to sit at a position other than 0 for
             // the mismatch to show; slot 2 does.
             EditJson(c, "wordarea.json",
                      [](json& j) { j["wordAreaGrid"]["WordAreaCards"][2].erase("Index"); });
         },
         "wordAreaGrid.WordAreaCards[2], field Index: is 0, expected its position 2"},
        {"more cells than Row x Column", "board.json",
         [](const AssetCopy& c) {
             // Shrinking Column leaves all nine cells and their indices valid, so the capacity
             // check is what fails: 3 x 2 = 6 is less than 9.
             EditJson(c, "board.json", [](json& j) { j["dealingGrid"]["Column"] = 2; });
         },
         "dealingGrid, field DealWordCards: has 9 records, more than Row x Column = 6"},
        {"a negative board size", "board.json",
         [](const AssetCopy& c) {
             // Both sizes are negative on purpose: -3 x -3 = 9 matches the cell count, so the
             // capacity check alone would accept this board. The sign needs its own check.
             EditJson(c, "board.json", [](json& j) {
                 j["dealingGrid"]["Row"] = -3;
                 j["dealingGrid"]["Column"] = -3;
             });
         },
         "dealingGrid, field Row: is -3, expected 0 or more"},
        {"a word area of two rows", "wordarea.json",
         [](const AssetCopy& c) {
             EditJson(c, "wordarea.json", [](json& j) { j["wordAreaGrid"]["Row"] = 2; });
         },
         "wordAreaGrid, field Row: is 2, expected 1"},
        {"a word-area Column that is not the slot count", "wordarea.json",
         [](const AssetCopy& c) {
             // Removing the last slot keeps Index equal to position for the remaining four, which
             // leaves the difference between Column 5 and 4 slots as the one thing to report.
             EditJson(c, "wordarea.json",
                      [](json& j) { j["wordAreaGrid"]["WordAreaCards"].erase(4); });
         },
         "wordAreaGrid, field Column: is 5, expected the number of slots 4"},
        {"a TotalLetterCount of 0", "levels.json",
         [](const AssetCopy& c) {
             EditJson(c, "levels.json",
                      [](json& j) { j[2]["LevelDatas"]["TotalLetterCount"] = 0; });
         },
         "levels[2].LevelDatas, field TotalLetterCount: is 0, expected more than 0"},
        {"a missing TotalLetterCount", "levels.json",
         [](const AssetCopy& c) {
             // An absent count is read as 0 and so ends in the same message as an explicit 0.
             EditJson(c, "levels.json",
                      [](json& j) { j[0]["LevelDatas"].erase("TotalLetterCount"); });
         },
         "levels[0].LevelDatas, field TotalLetterCount: is 0, expected more than 0"},
        {"a negative TotalLetterCount", "levels.json",
         [](const AssetCopy& c) {
             EditJson(c, "levels.json",
                      [](json& j) { j[1]["LevelDatas"]["TotalLetterCount"] = -6; });
         },
         "levels[1].LevelDatas, field TotalLetterCount: is -6, expected more than 0"},
        {"a starting letter of two characters", "board.json",
         [](const AssetCopy& c) {
             EditJson(c, "board.json", [](json& j) {
                 // The valid "A" comes first so that the message has to point at element 1, the
                 // one that breaks the rule.
                 j["dealingGrid"]["DealWordCards"][2]["LinkedLetters"] = {"A", "QU"};
             });
         },
         "dealingGrid.DealWordCards[2], field LinkedLetters[1]: is \"QU\", expected one character"},
        {"an empty starting letter", "board.json",
         [](const AssetCopy& c) {
             EditJson(c, "board.json", [](json& j) {
                 // An empty string is refused inside a cell's letter list, although a slot's
                 // Letter may be empty, as it is throughout the fixture.
                 j["dealingGrid"]["DealWordCards"][0]["LinkedLetters"] = {""};
             });
         },
         "dealingGrid.DealWordCards[0], field LinkedLetters[0]: is \"\", expected one character"},
        {"a slot letter of two characters", "wordarea.json",
         [](const AssetCopy& c) {
             EditJson(c, "wordarea.json",
                      [](json& j) { j["wordAreaGrid"]["WordAreaCards"][1]["Letter"] = "AB"; });
         },
         "wordAreaGrid.WordAreaCards[1], field Letter: is \"AB\", expected empty or one character"},
        {"an empty levels list", "levels.json",
         [](const AssetCopy& c) { c.Write("levels.json", "[]"); },
         "levels: is empty, expected at least one level"},
        {"a board CellSize of 0", "board.json",
         [](const AssetCopy& c) {
             // Leaving CellSize out gives 0, which is refused, so the field is in effect required.
             EditJson(c, "board.json", [](json& j) { j.erase("CellSize"); });
         },
         "GridData, field CellSize: is 0, expected more than 0"},
        {"a negative word-area CellSize", "wordarea.json",
         [](const AssetCopy& c) {
             EditJson(c, "wordarea.json", [](json& j) { j["CellSize"] = -0.5; });
         },
         "WordAreaData, field CellSize: is -0.5, expected more than 0"},
        {"a negative lock price", "board.json",
         [](const AssetCopy& c) {
             EditJson(c, "board.json", [](json& j) {
                 j["dealingGrid"]["DealWordCards"][1]["LockCoinAmount"] = -50;
             });
         },
         "dealingGrid.DealWordCards[1], field LockCoinAmount: is -50, expected 0 or more"},
        {"a missing font", "fonts/DejaVuSans-Bold.ttf",
         [](const AssetCopy& c) { fs::remove(c.Dir() / "fonts/DejaVuSans-Bold.ttf"); },
         "is missing (the font)"},
        {"a font that is not one", "fonts/DejaVuSans-Bold.ttf",
         [](const AssetCopy& c) { c.Write("fonts/DejaVuSans-Bold.ttf", "<html>"); },
         "is not a TrueType or OpenType font"},
        {"a missing dictionary", "dictionary.txt",
         [](const AssetCopy& c) { fs::remove(c.Dir() / "dictionary.txt"); },
         "is missing (the dictionary)"},
        {"an empty dictionary", "dictionary.txt",
         [](const AssetCopy& c) { c.Write("dictionary.txt", ""); }, "is empty (the dictionary)"},
        {"scene values that are not an object", "scene.json",
         [](const AssetCopy& c) { c.Write("scene.json", "[1, 2]"); },
         "scene values: expected an object"},
        {"missing common words", "common_words.txt",
         [](const AssetCopy& c) { fs::remove(c.Dir() / "common_words.txt"); },
         "is missing (the common words)"},
        {"a common word in lower case", "common_words.txt",
         [](const AssetCopy& c) { c.Write("common_words.txt", "TIME\r\nDAY\nway\n"); },
         "line 3, field word: is \"way\", expected upper-case letters A to Z only"},
        {"a common word too short", "common_words.txt",
         [](const AssetCopy& c) { c.Write("common_words.txt", "TIME\nAT\n"); },
         "line 2, field word: is \"AT\", expected 3 to 14 letters"},
        {"a blank line among the common words", "common_words.txt",
         [](const AssetCopy& c) { c.Write("common_words.txt", "TIME\n\nDAY\n"); },
         "line 2, field word: is \"\", expected 3 to 14 letters"},
        {"a common word twice", "common_words.txt",
         [](const AssetCopy& c) { c.Write("common_words.txt", "TIME\nDAY\nTIME"); },
         "line 3, field word: is \"TIME\", expected each word once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for every row, so the damage from one row cannot hide or trigger the error of
        // another.
        AssetCopy copy;
        c.breakIt(copy);
        GameAssets assets;
        std::string error;
        EXPECT_FALSE(GameAssetLoader::Load(copy.Dir(), assets, error));
        const std::string expected = (copy.Dir() / c.file).string() + ": " + c.message;
        // Compares just the start of the error, because a message may go on with further detail,
        // as after the parse position. substr clamps the length, so an error shorter than expected
        // fails the comparison without throwing.
        EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // A failed load must not hand back part of a game, even when the damaged file is one of
        // the others and the levels and grids were themselves valid.
        EXPECT_TRUE(assets.levels.empty() && !assets.gridData && !assets.wordAreaData);
    }
}

}  // namespace
}  // namespace Zephyrtiles
