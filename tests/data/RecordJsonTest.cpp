/*
 * Checks how game records are turned into JSON and read back, with half-played records as the
 * filled examples. ToJson and DumpCompact make the text, json::parse and FromJson take it back,
 * and the round trip is compared as a whole record. Separate tests fix the member names, the
 * defaults for missing and null members and the number ranges. On failure FromJson returns false,
 * leaves its output as it was and gives the path to the bad value, either as a string or as a
 * JsonReadError that splits the path into record and field.
 */
#include "data/RecordJson.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/HalfPlayedRecords.h"
#include "data/RecordPrinting.h"

namespace Zephyrtiles {
namespace {

using nlohmann::json;

// Gathers the names into a set, so one comparison finds a missing member as well as an extra one,
// whatever their order.
std::set<std::string> Keys(const json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

// Writes a record as text, parses it back and reads it into a fresh record.
template <class T>
T ThroughText(const T& record) {
    const std::string text = DumpCompact(ToJson(record));
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    // Starts from the defaults, so a field that the writer or the reader forgets stays at its
    // default and differs from a filled original.
    T back;
    std::string error;
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and would
    // not compile in a function that returns T.
    EXPECT_TRUE(FromJson(json::parse(text), back, error)) << error;
    return back;
}

// Nested records are also sent through on their own, since a word, a card or a slot is a record
// type that can be written and read without its parent.
TEST(RecordJson, EveryRecordOfAHalfPlayedLevelSurvivesTheTripThroughText) {
    const LevelDatas level = HalfPlayed::Level();
    EXPECT_EQ(ThroughText(level), level);
    EXPECT_EQ(ThroughText(level.LevelWords[0]), level.LevelWords[0]);
    EXPECT_EQ(ThroughText(LevelData{level}), LevelData{level});
    EXPECT_EQ(ThroughText(HalfPlayed::Board()), HalfPlayed::Board());
    EXPECT_EQ(ThroughText(HalfPlayed::Board().DealWordCards[3]),
              HalfPlayed::Board().DealWordCards[3]);
    EXPECT_EQ(ThroughText(HalfPlayed::BoardAsset()), HalfPlayed::BoardAsset());
    EXPECT_EQ(ThroughText(HalfPlayed::WordArea()), HalfPlayed::WordArea());
    EXPECT_EQ(ThroughText(HalfPlayed::WordArea().WordAreaCards[1]),
              HalfPlayed::WordArea().WordAreaCards[1]);
    EXPECT_EQ(ThroughText(HalfPlayed::WordAreaAsset()), HalfPlayed::WordAreaAsset());

    // A default record sits between two filled ones, so anything carried over from one element to
    // the next while reading would show in the middle.
    const std::vector<LevelDatas> levels{level, LevelDatas{}, level};
    std::vector<LevelDatas> back;
    std::string error;
    ASSERT_TRUE(FromJson(json::parse(DumpCompact(ToJson(levels))), back, error)) << error;
    EXPECT_EQ(back, levels);
}

// The member names are the save files' format: a misspelt name would still read back its own
// writing, so the names are checked against the list.
TEST(RecordJson, WritesEveryFieldUnderItsOwnName) {
    const json level = ToJson(HalfPlayed::Level());
    EXPECT_EQ(Keys(level), (std::set<std::string>{
                               "LevelIndex", "TotalLetterCount", "CompletedCount",
                               "HammerCurrentUseCount", "ExtraHammerUseCount", "CurrentLetterCount",
                               "ExtraLetterUseCount", "StartBefore", "LevelWords"}));
    // Two counters written under each other's names would leave the set of names unchanged, so
    // some values are checked under their names too.
    EXPECT_EQ(level["ExtraHammerUseCount"], 1);
    EXPECT_EQ(level["CurrentLetterCount"], 9);
    EXPECT_EQ(Keys(level["LevelWords"][0]), (std::set<std::string>{"Word", "IsFind"}));
    EXPECT_EQ(Keys(ToJson(LevelData{})), (std::set<std::string>{"LevelDatas"}));

    const json board = ToJson(HalfPlayed::BoardAsset());
    // The grid members start with a small letter while the members inside them start with a
    // capital. Names are matched exactly, so this spelling is part of the format.
    EXPECT_EQ(Keys(board), (std::set<std::string>{"CellSize", "dealingGrid"}));
    EXPECT_EQ(Keys(board["dealingGrid"]),
              (std::set<std::string>{"Row", "Column", "DealWordCards"}));
    EXPECT_EQ(Keys(board["dealingGrid"]["DealWordCards"][1]),
              (std::set<std::string>{"Name", "Index", "IsActive", "IsLock", "LinkedLetters", "Row",
                                     "Column", "LockCoinAmount"}));
    EXPECT_EQ(board["dealingGrid"]["DealWordCards"][0]["LinkedLetters"],
              json::parse(R"(["S","T","A"])"));

    const json wordArea = ToJson(HalfPlayed::WordAreaAsset());
    EXPECT_EQ(Keys(wordArea), (std::set<std::string>{"CellSize", "wordAreaGrid"}));
    EXPECT_EQ(Keys(wordArea["wordAreaGrid"]),
              (std::set<std::string>{"Row", "Column", "WordAreaCards"}));
    EXPECT_EQ(Keys(wordArea["wordAreaGrid"]["WordAreaCards"][2]),
              (std::set<std::string>{"Name", "Index", "IsActive", "IsLock", "LockLevelCount",
                                     "IsFull", "Row", "Column", "Letter"}));
    EXPECT_EQ(wordArea["wordAreaGrid"]["WordAreaCards"][2]["LockLevelCount"], 5);
}

TEST(RecordJson, MissingMembersKeepTheConstructionDefaults) {
    // out starts far from the defaults: reading builds a fresh record rather than patching.
    LevelDatas level = HalfPlayed::Level();
    std::string error;
    ASSERT_TRUE(FromJson(json::parse(R"({"LevelIndex": 4, "LevelWords": [{"Word": "OWL"}]})"),
                         level, error))
        << error;
    // Only the members present in the text are set here. Everything else HalfPlayed::Level() had
    // put into level must be gone, back to the defaults.
    LevelDatas expected;
    expected.LevelIndex = 4;
    // Defaults apply at every depth: the word is present but its IsFind is not, so it reads as
    // false.
    expected.LevelWords = {{"OWL", false}};
    EXPECT_EQ(level, expected);

    GridData board = HalfPlayed::BoardAsset();
    ASSERT_TRUE(FromJson(json::parse(R"({"dealingGrid": {"DealWordCards": [{"Index": 1}]}})"),
                         board, error))
        << error;
    GridData expectedBoard;
    // resize adds one default card, so Index is the only difference from a fresh board. CellSize,
    // Row and Column must have lost their half-played values.
    expectedBoard.dealingGrid.DealWordCards.resize(1);
    expectedBoard.dealingGrid.DealWordCards[0].Index = 1;
    EXPECT_EQ(board, expectedBoard);

    WordAreaData wordArea = HalfPlayed::WordAreaAsset();
    ASSERT_TRUE(FromJson(json::object(), wordArea, error)) << error;
    EXPECT_EQ(wordArea, WordAreaData{});
}

// The text offers three candidates for Index: 2 under the exact name, 9 under a lower-case one and
// 8 inside an unknown object. Only the 2 may reach the card.
TEST(RecordJson, IgnoresUnknownMembersAndMatchesNamesExactly) {
    DealWordCard card;
    std::string error;
    ASSERT_TRUE(FromJson(json::parse(R"({"Index": 2, "index": 9, "Colour": "red",
                                         "Extra": {"Index": 8}, "LinkedLetters": ["A"]})"),
                         card, error))
        << error;
    DealWordCard expected;
    expected.Index = 2;
    expected.LinkedLetters = {"A"};
    EXPECT_EQ(card, expected);
}

// Null is accepted where there is an empty value to stand for it: a list, a string or a record. A
// flag has none, and the wrong-type cases below refuse a null IsFind.
TEST(RecordJson, NullListsStringsAndRecordsReadAsEmpty) {
    std::string error;
    DealingGrid board;
    ASSERT_TRUE(FromJson(
        json::parse(
            R"({"Row": 1, "Column": 2, "DealWordCards": [{"Name": null, "LinkedLetters": null}, null]})"),
        board, error))
        << error;
    DealingGrid expectedBoard;
    expectedBoard.Row = 1;
    expectedBoard.Column = 2;
    // The null element still counts as a card. Dropping it would give a list of one and shift the
    // positions of any cards after it.
    expectedBoard.DealWordCards.resize(2);
    EXPECT_EQ(board, expectedBoard);

    LevelDatas level;
    ASSERT_TRUE(FromJson(json::parse(R"({"LevelWords": null})"), level, error)) << error;
    EXPECT_TRUE(level.LevelWords.empty());

    WordAreaGrid wordArea;
    ASSERT_TRUE(FromJson(json::parse(R"({"WordAreaCards": [{"Letter": null, "IsFull": false}]})"),
                         wordArea, error))
        << error;
    ASSERT_EQ(wordArea.WordAreaCards.size(), 1u);
    EXPECT_EQ(wordArea.WordAreaCards[0].Letter, "");

    WordAreaData asset;
    ASSERT_TRUE(FromJson(json::parse(R"({"CellSize": 2, "wordAreaGrid": null})"), asset, error))
        << error;
    // Only the null grid falls back to its defaults; the CellSize read beside it stays.
    EXPECT_EQ(asset, (WordAreaData{2.0f, {}}));
}

// 3.0 is a float in JSON but has no fraction, so it reads as 3, while the wrong-type cases refuse
// 2.5. The second value is the lowest 32-bit integer, so the range check must include its own
// limit.
TEST(RecordJson, IntegersWrittenAsWholeFloatsAreAccepted) {
    LevelDatas level;
    std::string error;
    ASSERT_TRUE(FromJson(json::parse(R"({"LevelIndex": 3.0, "TotalLetterCount": -2147483648})"),
                         level, error))
        << error;
    EXPECT_EQ(level.LevelIndex, 3);
    // Written as a subtraction because 2147483648 alone does not fit an int, even with a minus
    // sign in front.
    EXPECT_EQ(level.TotalLetterCount, -2147483647 - 1);
}

// Chooses the record type to read. FromJson is picked by the type of its output at compile time,
// so a table row needs a value that ReadError can switch on.
enum class Shape { Levels, Level, LevelAsset, Board, BoardAsset, WordArea, WordAreaAsset };

// The message is the whole error text and is compared for equality, so a changed wording or path
// fails the row.
struct WrongTypeCase {
    Shape shape;
    const char* text;
    const char* message;
};

// Reads the value into a record that is already filled, expects a refusal and returns the error. A
// reader that stored some members before it met the bad one would change the filled record and
// fail the comparison in its branch.
std::string ReadError(Shape shape, const json& value) {
    std::string error;
    // Starts as true, so a shape without a branch in the switch fails the check at the end instead
    // of passing unread.
    bool ok = true;
    switch (shape) {
        case Shape::Levels: {
            std::vector<LevelDatas> out{HalfPlayed::Level()};
            ok = FromJson(value, out, error);
            EXPECT_EQ(out, std::vector<LevelDatas>{HalfPlayed::Level()}) << "changed on error";
            break;
        }
        case Shape::Level: {
            LevelDatas out = HalfPlayed::Level();
            ok = FromJson(value, out, error);
            EXPECT_EQ(out, HalfPlayed::Level()) << "changed on error";
            break;
        }
        case Shape::LevelAsset: {
            LevelData out{HalfPlayed::Level()};
            ok = FromJson(value, out, error);
            EXPECT_EQ(out, LevelData{HalfPlayed::Level()}) << "changed on error";
            break;
        }
        case Shape::Board: {
            DealingGrid out = HalfPlayed::Board();
            ok = FromJson(value, out, error);
            EXPECT_EQ(out, HalfPlayed::Board()) << "changed on error";
            break;
        }
        case Shape::BoardAsset: {
            GridData out = HalfPlayed::BoardAsset();
            ok = FromJson(value, out, error);
            EXPECT_EQ(out, HalfPlayed::BoardAsset()) << "changed on error";
            break;
        }
        case Shape::WordArea: {
            WordAreaGrid out = HalfPlayed::WordArea();
            ok = FromJson(value, out, error);
            EXPECT_EQ(out, HalfPlayed::WordArea()) << "changed on error";
            break;
        }
        case Shape::WordAreaAsset: {
            WordAreaData out = HalfPlayed::WordAreaAsset();
            ok = FromJson(value, out, error);
            EXPECT_EQ(out, HalfPlayed::WordAreaAsset()) << "changed on error";
            break;
        }
    }
    EXPECT_FALSE(ok);
    return error;
}

TEST(RecordJson, AWrongTypeIsReportedWithThePathToIt) {
    // A path joins members with dots and gives list positions from zero, as in
    // DealWordCards[3].LinkedLetters[1]. When the outermost value itself is wrong there is no path
    // and no colon. The integers 2147483648 and -2147483649 lie just outside the 32-bit range on
    // either side, and 1e300 fits a double but not a float.
    const WrongTypeCase cases[] = {
        {Shape::Board, R"({"DealWordCards": [{}, {}, {}, {"LinkedLetters": ["A", 5]}]})",
         "DealWordCards[3].LinkedLetters[1]: expected a string"},
        {Shape::Board, R"({"DealWordCards": [{"IsLock": "yes"}]})",
         "DealWordCards[0].IsLock: expected true or false"},
        {Shape::Board, R"({"DealWordCards": {"Index": 0}})", "DealWordCards: expected an array"},
        {Shape::Board, R"({"DealWordCards": [7]})", "DealWordCards[0]: expected an object"},
        {Shape::Board, R"({"Row": "3"})", "Row: expected an integer"},
        {Shape::Board, R"([])", "expected an object"},
        {Shape::BoardAsset, R"({"CellSize": "1"})", "CellSize: expected a number"},
        {Shape::BoardAsset, R"({"CellSize": 1e300})",
         "CellSize: is 1e+300, out of the float range"},
        {Shape::BoardAsset, R"({"dealingGrid": []})", "dealingGrid: expected an object"},
        {Shape::BoardAsset, R"({"dealingGrid": {"DealWordCards": [{"LockCoinAmount": 2.5}]}})",
         "dealingGrid.DealWordCards[0].LockCoinAmount: expected an integer"},
        {Shape::Level, R"({"StartBefore": 1})", "StartBefore: expected true or false"},
        {Shape::Level, R"({"CompletedCount": 2147483648})",
         "CompletedCount: is 2147483648, out of the integer range"},
        {Shape::Level, R"({"HammerCurrentUseCount": -2147483649})",
         "HammerCurrentUseCount: is -2147483649, out of the integer range"},
        {Shape::Level, R"({"LevelWords": [{"Word": "OWL"}, {"IsFind": null}]})",
         "LevelWords[1].IsFind: expected true or false"},
        {Shape::Levels, R"([{}, {"LevelWords": [{"Word": 3}]}])",
         "[1].LevelWords[0].Word: expected a string"},
        {Shape::Levels, R"({})", "expected an array"},
        {Shape::LevelAsset, R"({"LevelDatas": {"ExtraLetterUseCount": "2"}})",
         "LevelDatas.ExtraLetterUseCount: expected an integer"},
        {Shape::WordArea, R"({"WordAreaCards": [{}, {"Letter": ["A"]}]})",
         "WordAreaCards[1].Letter: expected a string"},
        {Shape::WordArea, R"({"WordAreaCards": [{"Name": 0}]})",
         "WordAreaCards[0].Name: expected a string"},
        {Shape::WordAreaAsset, R"({"wordAreaGrid": {"Column": true}})",
         "wordAreaGrid.Column: expected an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The text must be well-formed JSON, since json::parse throws on anything else; only the
        // types and ranges in it are wrong.
        EXPECT_EQ(ReadError(c.shape, json::parse(c.text)), c.message);
    }
}

// The path is cut after the innermost record. LinkedLetters holds strings, not records, so its
// position stays with the field: record DealWordCards[1], field LinkedLetters[0].
TEST(JsonReadError, SplitsThePathIntoRecordAndField) {
    JsonReadError error;
    DealingGrid grid;
    ASSERT_FALSE(
        FromJson(json::parse(R"({"DealWordCards": [{}, {"LinkedLetters": [1]}]})"), grid, error));
    EXPECT_EQ(error.Record("DealingGrid"), "DealWordCards[1]");
    EXPECT_EQ(error.Field(), "LinkedLetters[0]");
    EXPECT_EQ(error.Describe("DealingGrid"),
              "DealWordCards[1], field LinkedLetters[0]: expected a string");

    // The same error object is used again, so this failure must replace the earlier path
    // completely. The bad field lies directly in the outermost record, which has no path of its
    // own, and the name passed in stands for it.
    ASSERT_FALSE(FromJson(json::parse(R"({"Row": false})"), grid, error));
    EXPECT_EQ(error.Describe("DealingGrid"), "DealingGrid, field Row: expected an integer");

    std::vector<LevelDatas> levels;
    ASSERT_FALSE(FromJson(json::parse(R"([{}, {}, "x"])"), levels, error));
    // A path that begins with a position gets the passed name in front, giving levels[2], whereas
    // one that begins with a member, such as DealWordCards[1], stands alone. Here the record
    // itself is wrong, so no field is named.
    EXPECT_EQ(error.Describe("levels"), "levels[2]: expected an object");
    ASSERT_FALSE(FromJson(json::parse(R"([{"LevelWords": [{"Word": 1}]}])"), levels, error));
    EXPECT_EQ(error.Describe("levels"), "levels[0].LevelWords[0], field Word: expected a string");
}

}  // namespace
}  // namespace Zephyrtiles
