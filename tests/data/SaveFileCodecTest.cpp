#include "data/SaveFileCodec.h"

#include <gtest/gtest.h>

#include "data/HalfPlayedRecords.h"
#include "data/RecordPrinting.h"

namespace Zephyrtiles {
namespace {

using nlohmann::json;

std::vector<std::shared_ptr<LevelData>> Levels(const std::vector<LevelDatas>& records) {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (const auto& record : records) {
        levels.push_back(std::make_shared<LevelData>(LevelData{record}));
    }
    return levels;
}

LevelDatas Fresh(int levelIndex, const char* word) {
    LevelDatas level;
    level.LevelIndex = levelIndex;
    level.TotalLetterCount = 3;
    level.LevelWords = {{word, false}};
    return level;
}

TEST(SaveFileCodec, AHalfPlayedLevelComesBackFromTheThreeFiles) {
    const auto levels = Levels({Fresh(1, "CAT"), HalfPlayed::Level(), Fresh(3, "SUN")});
    const std::string levelsText = EncodeLevels(levels);
    const std::string boardText = EncodeDealingGrid(HalfPlayed::Board());
    const std::string wordAreaText = EncodeWordAreaGrid(HalfPlayed::WordArea());
    for (const std::string* text : {&levelsText, &boardText, &wordAreaText}) {
        EXPECT_EQ(text->find_first_of("\n\t"), std::string::npos) << *text;
    }

    // The levels file is an array with one record a level, in the list's order.
    const json levelsJson = json::parse(levelsText);
    ASSERT_TRUE(levelsJson.is_array());
    ASSERT_EQ(levelsJson.size(), 3u);
    EXPECT_EQ(levelsJson[1]["CompletedCount"], 4);

    std::vector<LevelDatas> loaded;
    DealingGrid board;
    WordAreaGrid wordArea;
    std::string error;
    ASSERT_TRUE(DecodeLevels(levelsJson, loaded, error)) << error;
    ASSERT_TRUE(DecodeDealingGrid(json::parse(boardText), HalfPlayed::Board(), board, error))
        << error;
    ASSERT_TRUE(
        DecodeWordAreaGrid(json::parse(wordAreaText), HalfPlayed::WordArea(), wordArea, error))
        << error;
    EXPECT_EQ(loaded,
              (std::vector<LevelDatas>{Fresh(1, "CAT"), HalfPlayed::Level(), Fresh(3, "SUN")}));
    EXPECT_EQ(board, HalfPlayed::Board());
    EXPECT_EQ(wordArea, HalfPlayed::WordArea());
}

enum class File { Levels, Board, WordArea };

struct BadFileCase {
    File file;
    const char* text;
    const char* message;
};

TEST(SaveFileCodec, AWrongShapeNamesTheRecordAndTheField) {
    const BadFileCase cases[] = {
        {File::Levels, R"({"LevelIndex": 1})", "expected an array of level records"},
        {File::Levels, R"(null)", "expected an array of level records"},
        {File::Levels, R"([{}, {}, {"LevelWords": [{"Word": 1}]}])",
         "record 2, field LevelWords[0].Word: expected a string"},
        {File::Levels, R"([{}, 5])", "record 1: expected an object"},
        {File::Levels, R"([{"StartBefore": "true"}])",
         "record 0, field StartBefore: expected true or false"},
        {File::Board, R"([])", "DealingGrid: expected an object"},
        {File::Board, R"({"Row": true})", "DealingGrid, field Row: expected an integer"},
        {File::Board, R"({"DealWordCards": [{}, {}, {}, {"LinkedLetters": [1]}]})",
         "DealWordCards[3], field LinkedLetters[0]: expected a string"},
        {File::Board, R"({"DealWordCards": "none"})",
         "DealingGrid, field DealWordCards: expected an array"},
        {File::WordArea, R"("slots")", "WordAreaGrid: expected an object"},
        {File::WordArea, R"({"WordAreaCards": [{"Letter": 7}]})",
         "WordAreaCards[0], field Letter: expected a string"},
        {File::WordArea, R"({"WordAreaCards": [{}, {"IsFull": 1}]})",
         "WordAreaCards[1], field IsFull: expected true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const json value = json::parse(c.text);
        std::string error;
        switch (c.file) {
            case File::Levels: {
                std::vector<LevelDatas> out{HalfPlayed::Level()};
                EXPECT_FALSE(DecodeLevels(value, out, error));
                EXPECT_EQ(out, std::vector<LevelDatas>{HalfPlayed::Level()});
                break;
            }
            case File::Board: {
                DealingGrid out = HalfPlayed::Board();
                EXPECT_FALSE(DecodeDealingGrid(value, HalfPlayed::Board(), out, error));
                EXPECT_EQ(out, HalfPlayed::Board());
                break;
            }
            case File::WordArea: {
                WordAreaGrid out = HalfPlayed::WordArea();
                EXPECT_FALSE(DecodeWordAreaGrid(value, HalfPlayed::WordArea(), out, error));
                EXPECT_EQ(out, HalfPlayed::WordArea());
                break;
            }
        }
        EXPECT_EQ(error, c.message);
    }
}

TEST(SaveFileCodec, ApplyLevelsDropsRecordsBeyondTheLastLevel) {
    auto levels = Levels({Fresh(1, "CAT"), Fresh(2, "DOG")});
    const std::shared_ptr<LevelData> heldElsewhere = levels[1];
    const std::vector<LevelDatas> loaded{HalfPlayed::Level(), Fresh(8, "OWL"), Fresh(9, "EMU")};

    ApplyLevels(loaded, levels);

    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->LevelDatas, HalfPlayed::Level());
    EXPECT_EQ(levels[1]->LevelDatas, Fresh(8, "OWL"));
    // The assets are updated in place, so whoever holds one sees the loaded record.
    EXPECT_EQ(heldElsewhere->LevelDatas, Fresh(8, "OWL"));
}

TEST(SaveFileCodec, ApplyLevelsLeavesLevelsBeyondTheLastRecordAlone) {
    auto levels = Levels({Fresh(1, "CAT"), Fresh(2, "DOG"), Fresh(3, "SUN")});
    ApplyLevels({HalfPlayed::Level()}, levels);
    EXPECT_EQ(levels[0]->LevelDatas, HalfPlayed::Level());
    EXPECT_EQ(levels[1]->LevelDatas, Fresh(2, "DOG"));
    EXPECT_EQ(levels[2]->LevelDatas, Fresh(3, "SUN"));

    ApplyLevels({}, levels);
    EXPECT_EQ(levels[0]->LevelDatas, HalfPlayed::Level());
}

}  // namespace
}  // namespace Zephyrtiles
