#include <fstream>

#include <gtest/gtest.h>

#include "core/LevelManager.h"
#include "data/DataManager.h"
#include "data/RecordPrinting.h"
#include "data/SaveFileCodec.h"
#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {
namespace {

class DataManagerTest : public GameFixture {
protected:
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
    LevelManager* levels = LevelManager::instance;
    LevelDatas& record = levels->currentLevel->LevelDatas;
    record.CompletedCount = 2;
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
    const LevelDatas savedRecord = record;
    const DealingGrid savedGrid = levels->GridData->dealingGrid;
    const WordAreaGrid savedArea = levels->WordAreaData->wordAreaGrid;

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
    records[0]["CompletedCount"] = 2;
    records.push_back(records[1]);
    records.push_back(records[1]);
    WriteText(levelsFile(), records.dump());
    Restart();
    EXPECT_EQ(LevelManager::instance->levels.size(), 3u);
    EXPECT_EQ(LevelManager::instance->currentLevel->LevelDatas.CompletedCount, 2);
    EXPECT_TRUE(std::filesystem::exists(levelsFile())) << "a readable file stays in place";
}

TEST_F(DataManagerTest, AlphabetLookups) {
    DataManager* data = DataManager::Instance;
    struct Case {
        const char* letter;
        int index;
    };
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
    EditAsset("scene.json", [](nlohmann::json& j) {
        j["DataManager"]["alphabetText"] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00DC\u0141";
    });
    Restart();
    DataManager* data = DataManager::Instance;
    ASSERT_EQ(data->alphabetText.size(), 28u);
    EXPECT_EQ(data->GetLetterIndexInAlphabet("\xC3\x9C"), 26);
    EXPECT_EQ(data->GetLetterIndexInAlphabet("\xC5\x81"), 27);
    EXPECT_EQ(data->GetLetterWithIndexInAlphabet(26), "\xC3\x9C");
    EXPECT_EQ(data->GetLetterIndexInAlphabet("Z"), 25);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
