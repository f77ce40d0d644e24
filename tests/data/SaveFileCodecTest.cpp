/*
 * Checks the text of the three save files (levels, board and word area) and how it is read back.
 * The Encode functions write compact JSON; the Decode functions take the parsed JSON together with
 * the authored records, compare the two and fill an output only when they succeed. Loaded level
 * records then go through ApplyLevels, which copies them into the shared level assets by position.
 * The tests start from half-played records and spoil one thing at a time, expecting an error that
 * names the record and the field.
 */
#include "data/SaveFileCodec.h"

#include <functional>

#include <gtest/gtest.h>

#include "data/HalfPlayedRecords.h"
#include "data/RecordPrinting.h"

namespace Zephyrtiles {
namespace {

using nlohmann::json;

// Wraps each record in a shared LevelData of its own, the form in which EncodeLevels and
// ApplyLevels take the levels.
std::vector<std::shared_ptr<LevelData>> Levels(const std::vector<LevelDatas>& records) {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (const auto& record : records) {
        levels.push_back(std::make_shared<LevelData>(LevelData{record}));
    }
    return levels;
}

// The shipped tools' rules and a word area of 7 slots.
const LevelRecordLimits kLimits{{10, 5, 100, 50}, {3, 3, 200, 100}, 7};

// The level as authored: its words, none found, no counter moved.
LevelDatas Unplayed(LevelDatas level) {
    // Fields that are not copied keep their construction defaults. Used as the authored side of a
    // decode, it makes sure that any progress in the result came from the file.
    LevelDatas unplayed;
    unplayed.LevelIndex = level.LevelIndex;
    unplayed.TotalLetterCount = level.TotalLetterCount;
    for (LevelWords& word : level.LevelWords) unplayed.LevelWords.push_back({word.Word, false});
    return unplayed;
}

// TotalLetterCount is fixed at 3 to match the three-letter words used here; a longer word would
// need another total.
LevelDatas Fresh(int levelIndex, const char* word) {
    LevelDatas level;
    level.LevelIndex = levelIndex;
    level.TotalLetterCount = 3;
    level.LevelWords = {{word, false}};
    return level;
}

TEST(SaveFileCodec, AHalfPlayedLevelComesBackFromTheThreeFiles) {
    // The half-played level stands between two untouched ones, so a record written or read at the
    // wrong position shows up.
    const auto levels = Levels({Fresh(1, "CAT"), HalfPlayed::Level(), Fresh(3, "SUN")});
    const std::string levelsText = EncodeLevels(levels);
    const std::string boardText = EncodeDealingGrid(HalfPlayed::Board());
    const std::string wordAreaText = EncodeWordAreaGrid(HalfPlayed::WordArea());
    for (const std::string* text : {&levelsText, &boardText, &wordAreaText}) {
        // Compact output has neither line breaks nor indentation. A line break inside a string
        // would be escaped by JSON and so would not appear here either.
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
    // The second argument is the levels as authored, with the middle one unplayed, so its
    // CompletedCount of 4 can only come from the saved text.
    ASSERT_TRUE(DecodeLevels(levelsJson,
                             {Fresh(1, "CAT"), Unplayed(HalfPlayed::Level()), Fresh(3, "SUN")},
                             kLimits, loaded, error))
        << error;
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

// Chooses which of the three decoders a table row is meant for.
enum class File { Levels, Board, WordArea };

struct BadFileCase {
    File file;
    const char* text;
    const char* message;
};

TEST(SaveFileCodec, AWrongShapeNamesTheRecordAndTheField) {
    // The levels file names a record by its position in the array and keeps the rest of the path
    // in the field, as in record 2, field LevelWords[0].Word. The board and the word area name the
    // card or slot itself, and use the type name when the fault lies in the outermost record.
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
                // The output starts filled, so a failed decode that had already stored something
                // would be noticed. The same holds for the other two files.
                std::vector<LevelDatas> out{HalfPlayed::Level()};
                // Three authored levels, so that the bad record at position 2 in one of the rows
                // has a level to belong to.
                EXPECT_FALSE(DecodeLevels(value,
                                          {Fresh(1, "CAT"), Fresh(2, "DOG"), Fresh(3, "SUN")},
                                          kLimits, out, error));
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

// The level's own index and total win over a saved one; a record no level takes is dropped; a
// counter out of its bounds names the record, the field and the bounds.
TEST(SaveFileCodec, ASavedRecordIsReadAgainstItsLevelAsAuthored) {
    const std::vector<LevelDatas> authored{Fresh(1, "CAT"), Unplayed(HalfPlayed::Level())};
    json records = json::parse(EncodeLevels(Levels({Fresh(1, "CAT"), HalfPlayed::Level()})));
    // Both members are spoiled on purpose. The expected result still holds the authored index and
    // total, so neither saved value may get through, nor cause a refusal.
    records[1]["TotalLetterCount"] = 2147483647;
    records[1]["LevelIndex"] = 1;
    // Makes three records for two levels; the last has no level and must disappear without an
    // error.
    records.push_back(records[0]);
    std::vector<LevelDatas> loaded;
    std::string error;
    ASSERT_TRUE(DecodeLevels(records, authored, kLimits, loaded, error)) << error;
    EXPECT_EQ(loaded, (std::vector<LevelDatas>{Fresh(1, "CAT"), HalfPlayed::Level()}));

    // The saved total is still 2147483647 at this point, yet the upper bound comes out as 17. That
    // is 10 letters, one short of the authored 11, plus a last word of 7, so the bounds are worked
    // out from the authored total.
    records[1]["CompletedCount"] = 99999;
    EXPECT_FALSE(DecodeLevels(records, authored, kLimits, loaded, error));
    // MOON is found: 4 letters at least; 11 to complete and 7 slots: 17 at most.
    EXPECT_EQ(error,
              "record 1, field CompletedCount: is 99999, expected 4 to 17 (from the letters of the "
              "words found to one word past TotalLetterCount)");
}

// A flag or list the game keeps in step with another: a slot marked full without a letter could
// never be filled or emptied again, and a stack written as null would lose its cards.
TEST(SaveFileCodec, ACellOrSlotOutOfStepWithItsPartnerIsRefused) {
    struct Case {
        File file;
        std::function<void(json&)> edit;
        const char* message;  // nullptr: taken
    };
    // A missing or empty LinkedLetters is taken, but null is refused, although plain FromJson
    // reads null as an empty list. A null Letter does read as an empty string, so it gives the
    // same message as "" does. Slots 0 and 1 start full and slot 2 empty, which covers a mismatch
    // in both directions.
    const Case cases[] = {
        {File::Board, [](json& j) { j["DealWordCards"][0]["LinkedLetters"] = nullptr; },
         "DealWordCards[0], field LinkedLetters: is null, expected a list of letters"},
        {File::Board, [](json& j) { j["DealWordCards"][0].erase("LinkedLetters"); }, nullptr},
        {File::Board, [](json& j) { j["DealWordCards"][1]["LinkedLetters"] = json::array(); },
         nullptr},
        {File::WordArea, [](json& j) { j["WordAreaCards"][0]["Letter"] = ""; },
         "WordAreaCards[0], field IsFull: is true with Letter \"\", expected false"},
        {File::WordArea, [](json& j) { j["WordAreaCards"][1]["Letter"] = nullptr; },
         "WordAreaCards[1], field IsFull: is true with Letter \"\", expected false"},
        {File::WordArea, [](json& j) { j["WordAreaCards"][2]["Letter"] = "Q"; },
         "WordAreaCards[2], field IsFull: is false with Letter \"Q\", expected true"},
    };
    for (const Case& c : cases) {
        std::string error;
        bool taken = false;
        if (c.file == File::Board) {
            // Encoded afresh for each row, so the edit is the only difference from a good file and
            // no edit carries over to the next row.
            json value = json::parse(EncodeDealingGrid(HalfPlayed::Board()));
            c.edit(value);
            SCOPED_TRACE(value.dump());
            DealingGrid out;
            taken = DecodeDealingGrid(value, HalfPlayed::Board(), out, error);
        } else {
            json value = json::parse(EncodeWordAreaGrid(HalfPlayed::WordArea()));
            c.edit(value);
            SCOPED_TRACE(value.dump());
            WordAreaGrid out;
            taken = DecodeWordAreaGrid(value, HalfPlayed::WordArea(), out, error);
        }
        // A row without a message must be accepted and a row with one refused; the error is
        // printed when that goes wrong.
        EXPECT_EQ(taken, c.message == nullptr) << error;
        if (c.message != nullptr) {
            EXPECT_EQ(error, c.message);
        }
    }
}

// Records are matched to levels by position, not by LevelIndex: the record with index 8 lands in
// the second level, and the third record finds no level. The list keeps its length.
TEST(SaveFileCodec, ApplyLevelsDropsRecordsBeyondTheLastLevel) {
    auto levels = Levels({Fresh(1, "CAT"), Fresh(2, "DOG")});
    // Copies the pointer, not the record. If ApplyLevels put new assets into the list, this one
    // would still hold DOG.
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

    // An empty list is valid and changes nothing, so the record applied just before must still be
    // there.
    ApplyLevels({}, levels);
    EXPECT_EQ(levels[0]->LevelDatas, HalfPlayed::Level());
}

}  // namespace
}  // namespace Zephyrtiles
