/*
 * Checks the way of the saved records from play to disk and back into a new start. Most tests save
 * the set, alter a file or a record, start the game again and compare up to three things: the file
 * or its ".corrupt" neighbour, the diagnostics, and the records now in memory. A file that cannot
 * be read, or that holds a record play could not reach, is moved aside whole and the authored
 * levels are used; one within reach is taken without a report. The last tests cover a damaged
 * currency and the alphabet lookups.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "core/LevelManager.h"
#include "data/DataManager.h"
#include "data/RecordPrinting.h"
#include "data/SaveFileCodec.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

class DataManagerTest : public GameFixture {
protected:
    // Asks the current instance on each call, so that no test keeps a manager from before a
    // restart.
    std::filesystem::path levelsFile() { return DataManager::Instance->LevelsFilePath(); }
};

TEST_F(DataManagerTest, SaveFilesLiveUnderTheDataFolderNamedAfterTheManagersObject) {
    DataManager::Instance->SaveEverything();
    for (const char* folder : {"Levels", "GridData", "WordAreaData"}) {
        std::filesystem::path path = dataDir() / "Assets/Zephyrtiles" / folder / "DataManager.json";
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        std::string text = ReadText(path);
        EXPECT_EQ(text.find('\n'), std::string::npos) << "compact JSON";
    }
    auto levels = nlohmann::json::parse(ReadText(levelsFile()));
    EXPECT_EQ(levels.size(), LevelManager::instance->levels.size())
        << "every level's record, not only the current";
}

TEST_F(DataManagerTest, AHalfPlayedLevelComesBackAfterAPauseAndANewStart) {
    PlayLevel(2);  // SUN and MOON: 7 letters to complete
    LevelManager* levels = LevelManager::instance;
    LevelDatas& record = levels->currentLevel->LevelDatas;
    // The values have to be ones that play can reach, or the load would move the file aside. Here
    // 5 is at least the 3 letters of SUN, marked as found below, and still short of the goal of 7.
    record.CompletedCount = 5;  // SUN, and a word of two letters
    record.HammerCurrentUseCount = 1;
    record.ExtraHammerUseCount = 1;
    record.CurrentLetterCount = 3;
    record.ExtraLetterUseCount = 2;
    record.StartBefore = true;
    record.LevelWords[0].IsFind = true;
    DealWordCard& cell = levels->GridData->dealingGrid.DealWordCards[0];
    cell.LinkedLetters = {"Q", "Z"};
    WordAreaCard& slot = levels->WordAreaData->wordAreaGrid.WordAreaCards[1];
    slot.IsFull = true;
    slot.Letter = "K";
    // Copies, not references: the records above belong to the run that the restart ends, and the
    // comparison needs their values afterwards.
    const LevelDatas savedRecord = record;
    const DealingGrid savedGrid = levels->GridData->dealingGrid;
    const WordAreaGrid savedArea = levels->WordAreaData->wordAreaGrid;

    // Nothing here asks for a save, so the pause itself has to write the level, the board and the
    // word area.
    Pause();
    // A new process: the authored assets are fresh, the saved records replace them.
    Restart();
    levels = LevelManager::instance;
    EXPECT_EQ(levels->currentLevel->LevelDatas, savedRecord);
    EXPECT_EQ(levels->GridData->dealingGrid.DealWordCards[0].LinkedLetters,
              (std::vector<std::string>{"Q", "Z"}));
    EXPECT_EQ(levels->GridData->dealingGrid, savedGrid);
    EXPECT_EQ(levels->WordAreaData->wordAreaGrid, savedArea);
}

TEST_F(DataManagerTest, BrokenLevelsFilesAreMovedAsideAndTheGameStartsWithTheAuthoredLevels) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The last two cases are valid JSON with the wrong shape: an object where the list of records
    // belongs, and a number as a Word inside a nested list. Parsing alone would let both through.
    const Case cases[] = {
        {"garbage", "{not json"},
        {"empty", ""},
        {"wrong shape", R"({"LevelIndex": 1})"},
        {"wrong type deep inside", R"([{"LevelIndex": 1, "LevelWords": [{"Word": 7}]}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(levelsFile(), c.text);
        DiagnosticCapture diagnostics;
        Restart();
        EXPECT_FALSE(std::filesystem::exists(levelsFile()));
        // The file set aside in one round is still there in the next, so the text compared below
        // also shows that a newer broken file replaces an older one.
        ASSERT_TRUE(std::filesystem::exists(levelsFile().string() + ".corrupt"));
        EXPECT_EQ(ReadText(levelsFile().string() + ".corrupt"), c.text)
            << "nothing the player made is lost";
        EXPECT_TRUE(diagnostics.OneLineWith({levelsFile().string()}));
        EXPECT_EQ(LevelManager::instance->currentLevel->LevelDatas.LevelWords[0].Word, "CAT");
        EXPECT_EQ(LevelManager::instance->currentLevel->LevelDatas.CompletedCount, 0);
    }
}

TEST_F(DataManagerTest, ALevelsFileWithMoreRecordsThanLevelsLoadsThoseThatFit) {
    Pause();  // the whole set, so that only the levels file differs
    nlohmann::json records = nlohmann::json::parse(EncodeLevels(LevelManager::instance->levels));
    // The authored count is 0, so reading 2 after the restart proves that the record came from the
    // file. With the two copies added below, the file holds 5 records for 3 levels.
    records[0]["CompletedCount"] = 2;
    records.push_back(records[1]);
    records.push_back(records[1]);
    WriteText(levelsFile(), records.dump());
    Restart();
    EXPECT_EQ(LevelManager::instance->levels.size(), 3u);
    EXPECT_EQ(LevelManager::instance->currentLevel->LevelDatas.CompletedCount, 2);
    EXPECT_TRUE(std::filesystem::exists(levelsFile())) << "a readable file stays in place";
}

// Level index 1 (DOG, EMU) as the saved record sees it: 6 letters to complete, 5 slots, the deal
// button's 10 deals with 5 more at 100 then 50 more, the hammer's 3 uses with 3 more at 200 then
// 100 more. The price rule's last purchase: (2^31 - 1 - 200) / 100 for the hammer, (2^31 - 1 -
// 100) / 50 for the deals.
struct SavedRecordCase {
    const char* name;
    nlohmann::json fields;  // set on the saved record
    // The field as the report spells it, which can be a path into a list such as
    // "LevelWords[1].Word".
    const char* badField;   // nullptr: the record is taken
};

// Most numbers sit one step past a limit. CompletedCount can reach 10: 5 letters, one short of the
// goal, plus a last word filling all 5 slots; so 11 is refused. A purchase lets a use count go
// below zero by the uses it adds: after one, the hammer count may fall to -3 and the deal count to
// -5, so -4 and -6 are refused. The price rule ends at 21474834 hammer and 42949670 deal
// purchases, and the cases use one more of each.
const SavedRecordCase kOutOfReach[] = {
    {"a win without the words", {{"CompletedCount", 99999}}, "CompletedCount"},
    {"more than one word past the goal", {{"CompletedCount", 11}}, "CompletedCount"},
    {"a negative completed count", {{"CompletedCount", -5}}, "CompletedCount"},
    {"fewer letters than the words found",
     {{"CompletedCount", 2},
      {"LevelWords", {{{"Word", "DOG"}, {"IsFind", true}}, {{"Word", "EMU"}}}}},
     "CompletedCount"},
    {"hammer uses far past the allowance",
     {{"HammerCurrentUseCount", 2147483647}},
     "HammerCurrentUseCount"},
    {"one hammer use past the allowance", {{"HammerCurrentUseCount", 4}}, "HammerCurrentUseCount"},
    {"hammer uses bought that were not", {{"HammerCurrentUseCount", -1}}, "HammerCurrentUseCount"},
    {"more hammer uses than were bought",
     {{"HammerCurrentUseCount", -4}, {"ExtraHammerUseCount", 1}},
     "HammerCurrentUseCount"},
    {"the least hammer uses", {{"HammerCurrentUseCount", -2147483648}}, "HammerCurrentUseCount"},
    {"negative hammer purchases", {{"ExtraHammerUseCount", -1}}, "ExtraHammerUseCount"},
    {"hammer purchases whose price overflows",
     {{"ExtraHammerUseCount", 2147483647}},
     "ExtraHammerUseCount"},
    {"one hammer purchase past the price rule",
     {{"ExtraHammerUseCount", 21474835}},
     "ExtraHammerUseCount"},
    {"deals far past the allowance", {{"CurrentLetterCount", 2147483647}}, "CurrentLetterCount"},
    {"one deal past the allowance", {{"CurrentLetterCount", 11}}, "CurrentLetterCount"},
    {"more deals than were bought",
     {{"CurrentLetterCount", -6}, {"ExtraLetterUseCount", 1}},
     "CurrentLetterCount"},
    {"the least deals", {{"CurrentLetterCount", -2147483648}}, "CurrentLetterCount"},
    {"negative deal purchases", {{"ExtraLetterUseCount", -1}}, "ExtraLetterUseCount"},
    {"deal purchases whose price overflows",
     {{"ExtraLetterUseCount", 2147483647}},
     "ExtraLetterUseCount"},
    {"one deal purchase past the price rule",
     {{"ExtraLetterUseCount", 42949671}},
     "ExtraLetterUseCount"},
    {"no words", {{"LevelWords", nullptr}}, "LevelWords"},
    {"a word too few", {{"LevelWords", {{{"Word", "DOG"}}}}}, "LevelWords"},
    {"another word",
     {{"LevelWords", {{{"Word", "DOG"}}, {{"Word", "CAT"}}}}},
     "LevelWords[1].Word"},
};

TEST_F(DataManagerTest, ASavedRecordPlayCouldNotReachIsMovedAsideNamingTheField) {
    for (const SavedRecordCase& c : kOutOfReach) {
        SCOPED_TRACE(c.name);
        std::string written;
        DiagnosticCapture diagnostics;
        EditSavedLevels([&](nlohmann::json& levels) {
            // Replaces the named fields completely and leaves the rest of the record as saved; a
            // LevelWords given here takes the place of the whole list.
            levels[1].update(c.fields);
            // Taken after the edit, so that the file moved aside can be compared with the exact
            // text that was refused.
            written = levels.dump();
        });
        const std::filesystem::path aside = levelsFile().string() + ".corrupt";
        EXPECT_TRUE(std::filesystem::exists(aside));
        // A plain check with a condition, rather than an assertion, lets the remaining cases run
        // when one file was not moved.
        if (std::filesystem::exists(aside)) {
            EXPECT_EQ(ReadText(aside), written) << "nothing the player made is lost";
        }
        // Counts only the lines that name both the file and the field, so unrelated reports do not
        // matter. The colon after the field keeps "LevelWords" from matching a report about
        // "LevelWords[1].Word".
        int naming = 0;
        for (const std::string& line : diagnostics.lines()) {
            naming +=
                line.find(levelsFile().string()) != std::string::npos &&
                line.find(std::string("record 1, field ") + c.badField + ":") != std::string::npos;
        }
        EXPECT_EQ(naming, 1) << ::testing::PrintToString(diagnostics.lines());
        // Two words and a count of 0 are the authored state, so no part of the refused record was
        // kept.
        EXPECT_EQ(LevelManager::instance->levels[1]->LevelDatas.CompletedCount, 0);
        EXPECT_EQ(LevelManager::instance->levels[1]->LevelDatas.LevelWords.size(), 2u);
        // Without this, the file left by one case would satisfy the existence check of the next.
        std::filesystem::remove(aside);
    }
}

// The edges of what play reaches are kept, and the level's own total wins over a saved one.
TEST_F(DataManagerTest, ASavedRecordAtTheEdgesOfPlayIsTaken) {
    // The last two cases join the largest purchase count with the lowest use count it allows:
    // 21474834 times 3 is 64424502 for the hammer, and 42949670 times 5 is 214748350 for the
    // deals. The case with DOG found has exactly its 3 letters, the least that is accepted.
    const nlohmann::json cases[] = {
        {{"CompletedCount", 10}},  // the last word passed the goal by four: a win saved before next
        {{"CompletedCount", 3},
         {"LevelWords",
          {{{"Word", "DOG"}, {"IsFind", true}}, {{"Word", "EMU"}, {"IsFind", false}}}}},
        {{"HammerCurrentUseCount", 3}, {"CurrentLetterCount", 10}},
        {{"HammerCurrentUseCount", -3}, {"ExtraHammerUseCount", 1}},
        {{"HammerCurrentUseCount", -64424502}, {"ExtraHammerUseCount", 21474834}},
        {{"CurrentLetterCount", -214748350}, {"ExtraLetterUseCount", 42949670}},
    };
    for (const nlohmann::json& fields : cases) {
        SCOPED_TRACE(fields.dump());
        DiagnosticCapture diagnostics;
        EditSavedLevels([&](nlohmann::json& levels) { levels[1].update(fields); });
        // The message is evaluated only when the check fails, so front is not called on an empty
        // list.
        EXPECT_TRUE(diagnostics.lines().empty()) << diagnostics.lines().front();
        ASSERT_TRUE(std::filesystem::exists(levelsFile()));
        // The records in memory are encoded again, so that each edited field, the word list
        // included, can be compared as JSON.
        const nlohmann::json taken =
            nlohmann::json::parse(EncodeLevels(LevelManager::instance->levels))[1];
        for (const auto& [field, value] : fields.items()) EXPECT_EQ(taken[field], value) << field;
    }

    // A count of 5 shows that the record was taken, since an authored one would have 0, while the
    // total of 6 shows that the saved total was ignored.
    EditSavedLevels([](nlohmann::json& levels) {
        levels[1]["TotalLetterCount"] = 2147483647;
        levels[1]["CompletedCount"] = 5;
    });
    EXPECT_TRUE(std::filesystem::exists(levelsFile()));
    EXPECT_EQ(LevelManager::instance->levels[1]->LevelDatas.TotalLetterCount, 6);
    EXPECT_EQ(LevelManager::instance->levels[1]->LevelDatas.CompletedCount, 5);
}

// A damaged preference file's negative currency would block every purchase for good.
TEST_F(DataManagerTest, ANegativeStoredCurrencyReadsAsNone) {
    // Writes the preference file first, so that there is a complete store in which only the
    // currency is changed.
    Pause();
    const std::filesystem::path prefs = Engine::PlayerPrefs::FileIn(dataDir());
    nlohmann::json store = nlohmann::json::parse(ReadText(prefs));
    store["floats"]["Currency"] = -1.0;
    WriteText(prefs, store.dump());
    DiagnosticCapture diagnostics;
    Restart();
    EXPECT_EQ(CanvasController::instance->Currency(), 0.0f);
    EXPECT_TRUE(diagnostics.OneLineWith({"Currency", "-1"}));
    // Reading as zero is not enough: the second pause checks that the file no longer holds the
    // negative value.
    Pause();
    EXPECT_EQ(nlohmann::json::parse(ReadText(prefs))["floats"]["Currency"], 0.0);
}

TEST_F(DataManagerTest, AlphabetLookups) {
    DataManager* data = DataManager::Instance;
    struct Case {
        const char* letter;
        int index;
    };
    // Lower case is found like upper case. A text that is not one letter of the alphabet, such as
    // "?" or "AB", gives 0, the same index as "A", so a caller cannot tell the two apart by the
    // result.
    for (Case c :
         {Case{"A", 0}, Case{"Z", 25}, Case{"e", 4}, Case{"?", 0}, Case{"", 0}, Case{"AB", 0}}) {
        EXPECT_EQ(data->GetLetterIndexInAlphabet(c.letter), c.index) << c.letter;
    }
    EXPECT_EQ(data->GetLetterWithIndexInAlphabet(2), "C");
    EXPECT_EQ(data->GetLetterWithIndexInAlphabet(25), "Z");
    EXPECT_EQ(data->GetLetterWithIndexInAlphabet(26), "");
}

// The alphabet holds characters, not bytes: a letter of two bytes is one entry and is found.
TEST_F(DataManagerTest, AnAlphabetLetterBeyondAsciiIsOneEntryAndIsFound) {
    // Each added letter takes two bytes in UTF-8, so the text has 30 bytes but 28 characters. The
    // restart is needed for the manager to read the edited asset.
    EditAsset("scene.json", [](nlohmann::json& j) {
        j["DataManager"]["alphabetText"] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00DC\u0141";
    });
    Restart();
    DataManager* data = DataManager::Instance;
    ASSERT_EQ(data->alphabetText.size(), 28u);
    // These are the UTF-8 bytes of the first added letter. Counted in characters it follows Z at
    // 26, and the second letter is at 27; counted in bytes, the second would be at 28.
    EXPECT_EQ(data->GetLetterIndexInAlphabet("\xC3\x9C"), 26);
    EXPECT_EQ(data->GetLetterIndexInAlphabet("\xC5\x81"), 27);
    EXPECT_EQ(data->GetLetterWithIndexInAlphabet(26), "\xC3\x9C");
    EXPECT_EQ(data->GetLetterIndexInAlphabet("Z"), 25);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
