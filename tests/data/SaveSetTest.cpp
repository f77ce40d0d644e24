// The three save files are one save: whatever happens to them, a start reads a whole set or
// starts the current level cleanly, and keeps every record it can.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "core/LevelManager.h"
#include "data/DataManager.h"
#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"
#include "words/WordAreaManager.h"

namespace Zephyrtiles::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SaveSetTest : public BoardFixture {
protected:
    LevelManager& levels() { return *LevelManager::instance; }
    LevelDatas& record(int level) {
        return levels().levels[static_cast<std::size_t>(level)]->LevelDatas;
    }

    void EditFile(const fs::path& path, const std::function<void(json&)>& edit) {
        json value = json::parse(ReadText(path));
        edit(value);
        WriteText(path, value.dump());
    }
    // Restarts on this data folder and returns the diagnostic lines of the start.
    std::vector<std::string> RestartCapturing() {
        DiagnosticCapture capture;
        Restart();
        return capture.lines();
    }
    // A level half played: progress in its record, a card moved into the first slot, and
    // another level with progress of its own; then saved by a pause.
    void HalfPlayLevelTwo() {
        PlayLevel(1);
        record(0).CompletedCount = 3;
        record(0).LevelWords[0].IsFind = true;
        record(1).CompletedCount = 3;
        record(1).HammerCurrentUseCount = 1;
        record(1).LevelWords[0].IsFind = true;
        WordAreaCard& slot = levels().WordAreaData->wordAreaGrid.WordAreaCards[0];
        slot.IsFull = true;
        slot.Letter = "Q";
        Pause();
    }

    // Taps each letter's card and then its slot, and checks the word.
    void Spell(const std::vector<std::pair<std::string, int>>& moves) {
        for (const auto& [letter, slot] : moves) {
            EXPECT_TRUE(TapCard(letter)) << letter;
            EXPECT_TRUE(TapSlot(slot)) << slot;
        }
        Step(0.5f);
        EXPECT_TRUE(TapObject("CheckButton"));
        Step(1.5f);
    }

    DataManager& data() { return *DataManager::Instance; }
};

// The scene is built and the pause arrives before its first frame, when the save files have not
// been read yet: writing then would put the authored records over the saved ones.
TEST_F(SaveSetTest, APauseBeforeTheFilesAreReadWritesNothing) {
    HalfPlayLevelTwo();
    const std::string levelsText = ReadText(data().LevelsFilePath());
    const std::string boardText = ReadText(data().DealingFilePath());
    const std::string areaText = ReadText(data().WordAreaFilePath());

    Open(SceneIndex::kGame);
    Pause();
    EXPECT_EQ(ReadText(data().LevelsFilePath()), levelsText);
    EXPECT_EQ(ReadText(data().DealingFilePath()), boardText);
    EXPECT_EQ(ReadText(data().WordAreaFilePath()), areaText);

    Restart();
    EXPECT_EQ(record(1).CompletedCount, 3);
    EXPECT_EQ(record(0).CompletedCount, 3);
    EXPECT_EQ(BoardLetters(), WordLetters(1));
}

// Each file decodes but does not fit the board or the word area the game builds: it is moved
// aside with one line naming it, the record and the field, and the game plays on, restart
// included.
TEST_F(SaveSetTest, SaveFilesThatDoNotFitAreMovedAsideAndTheGamePlays) {
    struct Case {
        const char* what;
        std::function<fs::path(DataManager&)> file;
        std::function<void(json&)> edit;
        const char* message;
    };
    auto board = [](DataManager& d) { return d.DealingFilePath(); };
    auto area = [](DataManager& d) { return d.WordAreaFilePath(); };
    auto levelsFile = [](DataManager& d) { return d.LevelsFilePath(); };
    const Case cases[] = {
        {"a board of one cell", board,
         [](json& j) {
             j["Row"] = 1;
             j["Column"] = 1;
         },
         "DealingGrid, field Row: is 1, expected 3 (the board as authored)"},
        {"more cells than the board", board,
         [](json& j) {
             j["DealWordCards"].push_back(j["DealWordCards"][8]);
             j["DealWordCards"][9]["Index"] = 9;
         },
         "DealingGrid, field DealWordCards: has 10 records, expected 9 (the board as authored)"},
        {"fewer cells than the board", board, [](json& j) { j["DealWordCards"].erase(8); },
         "DealingGrid, field DealWordCards: has 8 records, expected 9 (the board as authored)"},
        {"a cell Index of 900", board, [](json& j) { j["DealWordCards"][2]["Index"] = 900; },
         "DealWordCards[2], field Index: is 900, expected its position 2"},
        {"a letter of two characters", board,
         [](json& j) { j["DealWordCards"][0]["LinkedLetters"] = {"AB"}; },
         "DealWordCards[0], field LinkedLetters[0]: is \"AB\", expected one character"},
        {"a negative lock price", board,
         [](json& j) { j["DealWordCards"][4]["LockCoinAmount"] = -1; },
         "DealWordCards[4], field LockCoinAmount: is -1, expected 0 or more"},
        {"a slot Index of 50", area, [](json& j) { j["WordAreaCards"][3]["Index"] = 50; },
         "WordAreaCards[3], field Index: is 50, expected its position 3"},
        {"a word area of other slots", area,
         [](json& j) {
             j["WordAreaCards"].erase(4);
             j["Column"] = 4;
         },
         "WordAreaGrid, field Column: is 4, expected 5 (the word area as authored)"},
        {"a level member that is no number", board, [](json& j) { j["Level"] = "two"; },
         "DealingGrid, field Level: expected a whole number from -2147483648 to 2147483647"},
        {"a level member past an int", area, [](json& j) { j["Level"] = 2147483648LL; },
         "WordAreaGrid, field Level: expected a whole number from -2147483648 to 2147483647"},
        {"a word the level does not have", levelsFile,
         [](json& j) { j[2]["LevelWords"][0]["Word"] = "SUNS"; },
         "record 2, field LevelWords[0].Word: is \"SUNS\", expected \"SUN\" (the level as "
         "authored)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HalfPlayLevelTwo();
        const fs::path file = c.file(data());
        const std::string before = (EditFile(file, c.edit), ReadText(file));

        const std::vector<std::string> lines = RestartCapturing();
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadText(file.string() + ".corrupt"), before) << "kept for inspection";
        ASSERT_EQ(lines.size(), 2u) << "the file, then the set";
        EXPECT_NE(lines[0].find(file.string() + ": " + c.message), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("not a whole set"), std::string::npos) << lines[1];

        EXPECT_EQ(BoardLetters(), WordLetters(1));
        CanvasController::instance->RestartLevel();
        Frames(5);
        EXPECT_EQ(BoardLetters(), WordLetters(1));
        fs::remove(file.string() + ".corrupt");
    }
}

// One file of the set lost beside good ones: the current level starts as a restart leaves it,
// dealt once on the authored board, and the other levels keep their records.
TEST_F(SaveSetTest, AHalfUsableSetStartsTheCurrentLevelCleanlyDealtOnce) {
    struct Case {
        const char* what;
        std::function<fs::path(DataManager&)> file;
        bool otherLevelsKept;
    };
    const Case cases[] = {
        {"a corrupt board file", [](DataManager& d) { return d.DealingFilePath(); }, true},
        {"a corrupt word-area file", [](DataManager& d) { return d.WordAreaFilePath(); }, true},
        {"a corrupt levels file", [](DataManager& d) { return d.LevelsFilePath(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HalfPlayLevelTwo();
        WriteText(c.file(data()), "{\"cut short");

        RestartCapturing();
        EXPECT_EQ(CanvasController::instance->Level(), 1);
        EXPECT_EQ(BoardLetters(), WordLetters(1)) << "its words dealt once, no more";
        EXPECT_EQ(record(1).CompletedCount, 0);
        EXPECT_EQ(record(1).HammerCurrentUseCount, 0);
        EXPECT_FALSE(record(1).LevelWords[0].IsFind);
        EXPECT_TRUE(record(1).StartBefore);
        for (const WordAreaCard& slot : levels().WordAreaData->wordAreaGrid.WordAreaCards)
            EXPECT_FALSE(slot.IsFull);
        EXPECT_EQ(record(0).CompletedCount, c.otherLevelsKept ? 3 : 0);

        // What the next start reads is whole again.
        Pause();
        EXPECT_TRUE(RestartCapturing().empty());
        EXPECT_EQ(BoardLetters(), WordLetters(1));
        fs::remove(c.file(data()).string() + ".corrupt");
    }
}

// A board and a word area are laid only on the level they were saved for. Half of level three
// saved, with progress on the two levels before it; then the level that starts is another one, or
// its record says it never started: it starts as a restart leaves it, its words dealt once on the
// board, with one line naming the file and the field, and every other record and the currency
// stay.
TEST_F(SaveSetTest, ABoardIsLaidOnlyOnTheLevelItWasSavedFor) {
    struct Case {
        const char* what;
        std::function<void()> start;
        int level;  // the level index that starts
        std::function<fs::path(DataManager&)> file;
        const char* field;
        bool recordsKept;  // the other levels' records and the currency
    };
    auto setLevel = [this](const json& level) {
        EditFile(dataDir() / "prefs.json", [&](json& j) { j["ints"]["level"] = level; });
        Restart();
    };
    auto board = [](DataManager& d) { return d.DealingFilePath(); };
    auto levelsFile = [](DataManager& d) { return d.LevelsFilePath(); };
    const Case cases[] = {
        {"an emptied prefs.json",
         [this] {
             WriteText(dataDir() / "prefs.json", "");
             Restart();
         },
         0, board, "field Level", false},
        {"level -5", [&] { setLevel(-5); }, 0, board, "field Level", true},
        // Past the list the level counter is mended to the start of the loop, the second level.
        {"level 40", [&] { setLevel(40); }, 1, board, "field Level", true},
        {"level 99999", [&] { setLevel(99999); }, 1, board, "field Level", true},
        {"level 2147483647", [&] { setLevel(2147483647); }, 1, board, "field Level", true},
        {"a levels file of no records",
         [this] {
             WriteText(data().LevelsFilePath(), "[]");
             Restart();
         },
         2, levelsFile, "record 2", false},
        // Every save of the run fails: the next level's scene reads the set saved for this one.
        {"a full disk, then next",
         [this] {
             WriteText(data().WordAreaFilePath().string() + ".next/block", "");
             Spell({{"U", 1}, {"N", 2}});
             Spell({{"M", 0}, {"O", 1}, {"O", 2}, {"N", 3}});
             Step(3.0f);
             EXPECT_TRUE(Press("NextButton"));
             Frames(5);
         },
         1, board, "field Level", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dataDir() / "Assets");
        PlayLevel(2);
        record(0).CompletedCount = 3;
        record(0).LevelWords[0].IsFind = true;
        record(1).CompletedCount = 3;
        record(1).LevelWords[0].IsFind = true;
        Step(1.0f);  // the deal has landed
        ASSERT_TRUE(TapCard("S"));
        ASSERT_TRUE(TapSlot(0));
        Step(0.5f);
        Pause();
        const float currency = CanvasController::instance->Currency();
        const fs::path file = c.file(data());

        std::vector<std::string> lines;
        {
            DiagnosticCapture capture;
            c.start();
            lines = capture.lines();
        }
        ASSERT_EQ(CanvasController::instance->Level(), c.level);
        EXPECT_EQ(BoardLetters(), WordLetters(c.level)) << "its words dealt once, no more";
        for (const WordAreaCard& slot : levels().WordAreaData->wordAreaGrid.WordAreaCards)
            EXPECT_FALSE(slot.IsFull) << slot.Index;
        EXPECT_EQ(record(c.level).CompletedCount, 0);
        EXPECT_FALSE(record(c.level).LevelWords[0].IsFind);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    return line.find(file.string()) != std::string::npos &&
                                           line.find(c.field) != std::string::npos;
                                }),
                  1)
            << ::testing::PrintToString(lines);
        if (c.recordsKept) {
            for (int other : {0, 1}) {
                if (other != c.level) {
                    EXPECT_EQ(record(other).CompletedCount, 3) << "level index " << other;
                }
            }
            EXPECT_GE(CanvasController::instance->Currency(), currency);
        }

        // What the next start reads is whole and its own again.
        fs::remove_all(data().WordAreaFilePath().string() + ".next");
        Pause();
        EXPECT_TRUE(RestartCapturing().empty());
        EXPECT_EQ(BoardLetters(), WordLetters(c.level));
        fs::remove(dataDir() / "prefs.json.corrupt");
    }
}

// Save files written before the board and the word area named their level are taken as the
// level's that the preferences saved with them name: a half-played level goes on where it was.
TEST_F(SaveSetTest, ABoardSavedWithoutItsLevelIsTheCurrentLevels) {
    HalfPlayLevelTwo();
    for (const fs::path& file : {data().DealingFilePath(), data().WordAreaFilePath()}) {
        EditFile(file, [](json& j) {
            ASSERT_TRUE(j.contains("Level"));
            j.erase("Level");
        });
    }
    EXPECT_EQ(RestartCapturing(), std::vector<std::string>{});
    EXPECT_EQ(record(1).CompletedCount, 3);
    EXPECT_TRUE(record(1).LevelWords[0].IsFind);
    const WordAreaCard& slot = levels().WordAreaData->wordAreaGrid.WordAreaCards[0];
    EXPECT_TRUE(slot.IsFull);
    EXPECT_EQ(slot.Letter, "Q");
}

// Every file of the set states the format it was written in; a file that states none is of the
// first format, as every file from before versions were kept. A file of a newer format is the
// newer game's: its whole set goes aside untouched, with one line naming the file and the
// version, this game starts as on a first start, and no save of it writes over what went aside.
TEST_F(SaveSetTest, AFormatVersionIsReadOrItsSetIsKeptAsideForTheNewerGame) {
    enum class Outcome { Read, KeptAside, Unusable };
    struct Case {
        const char* what;
        std::size_t file;  // in the set's order
        std::function<void(json&)> edit;
        Outcome outcome;
        const char* message;  // Unusable: what the line says; KeptAside: the version
    };
    constexpr std::size_t levelsFile = 0, board = 1, area = 2, prefs = 3;
    auto set = [](const char* member, json value) {
        return [member, value](json& j) { j[member] = value; };
    };
    auto erase = [](const char* member) {
        return [member](json& j) {
            ASSERT_EQ(j.at(member), 1) << "the game writes the version";
            j.erase(member);
        };
    };
    // How a later format may write the levels file: an object that names its version.
    auto levelsObject = [](json version) {
        return [version](json& j) { j = json{{"Version", version}, {"Levels", j}}; };
    };
    const Case cases[] = {
        {"levels file, an array as always", levelsFile, [](json& j) { ASSERT_TRUE(j.is_array()); },
         Outcome::Read, ""},
        {"board, no version", board, erase("Version"), Outcome::Read, ""},
        {"word area, no version", area, erase("Version"), Outcome::Read, ""},
        {"prefs, no version", prefs, erase("version"), Outcome::Read, ""},
        {"board, this version", board, set("Version", 1), Outcome::Read, ""},
        {"board, version 2", board, set("Version", 2), Outcome::KeptAside, "2"},
        {"word area, version 3", area, set("Version", 3), Outcome::KeptAside, "3"},
        {"prefs, version 2", prefs, set("version", 2), Outcome::KeptAside, "2"},
        {"levels object, version 2", levelsFile, levelsObject(2), Outcome::KeptAside, "2"},
        // Cut to 32 bits, it would read as this game's own version.
        {"board, version 2^32 + 1", board, set("Version", 4294967297LL), Outcome::KeptAside,
         "4294967297"},
        {"board, version \"2\"", board, set("Version", "2"), Outcome::Unusable,
         "DealingGrid, field Version: expected a whole number from 1 up"},
        {"word area, version 1.5", area, set("Version", 1.5), Outcome::Unusable,
         "WordAreaGrid, field Version: expected a whole number from 1 up"},
        {"board, version 0", board, set("Version", 0), Outcome::Unusable,
         "DealingGrid, field Version: expected a whole number from 1 up"},
        {"word area, version null", area, set("Version", nullptr), Outcome::Unusable,
         "WordAreaGrid, field Version: expected a whole number from 1 up"},
        {"prefs, version \"2\"", prefs, set("version", "2"), Outcome::Unusable,
         "field \"version\" is a string, expected a whole number from 1 up"},
        {"levels object, version \"2\"", levelsFile, levelsObject("2"), Outcome::Unusable,
         "Levels, field Version: expected a whole number from 1 up"},
        // Only a newer format may write the levels file as an object.
        {"levels object, version 1", levelsFile, levelsObject(1), Outcome::Unusable,
         "expected an array of level records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(dataDir())) fs::remove_all(entry.path());
        HalfPlayLevelTwo();
        const std::vector<fs::path> files{data().LevelsFilePath(), data().DealingFilePath(),
                                          data().WordAreaFilePath(), dataDir() / "prefs.json"};
        const fs::path& file = files[c.file];
        EditFile(file, c.edit);
        std::vector<std::string> before;
        for (const fs::path& f : files) before.push_back(ReadText(f));

        const std::vector<std::string> lines = RestartCapturing();
        switch (c.outcome) {
            case Outcome::Read:
                EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
                EXPECT_EQ(CanvasController::instance->Level(), 1);
                EXPECT_EQ(record(1).CompletedCount, 3);
                EXPECT_EQ(levels().WordAreaData->wordAreaGrid.WordAreaCards[0].Letter, "Q");
                break;
            case Outcome::KeptAside: {
                ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
                const std::string suffix = std::string(".v") + c.message;
                EXPECT_NE(lines[0].find(file.string() + ": format version " + c.message + " "),
                          std::string::npos)
                    << lines[0];
                EXPECT_EQ(CanvasController::instance->Level(), 0) << "a first start";
                EXPECT_EQ(record(0).CompletedCount, 0);
                EXPECT_EQ(record(1).CompletedCount, 0);
                EXPECT_FALSE(levels().WordAreaData->wordAreaGrid.WordAreaCards[0].IsFull);
                // Saved over by neither this start nor its saves.
                Pause();
                for (std::size_t i = 0; i < files.size(); ++i) {
                    EXPECT_EQ(ReadText(files[i].string() + suffix), before[i]) << files[i];
                    EXPECT_NE(ReadText(files[i]), before[i]) << files[i];
                }
                EXPECT_EQ(json::parse(ReadText(data().DealingFilePath()))["Version"], 1);
                EXPECT_TRUE(RestartCapturing().empty()) << "the new set is whole";
                break;
            }
            case Outcome::Unusable:
                EXPECT_FALSE(fs::exists(file));
                EXPECT_EQ(ReadText(file.string() + ".corrupt"), before[c.file]);
                EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) {
                                            return line.find(file.string() + ": " + c.message) !=
                                                   std::string::npos;
                                        }),
                          1)
                    << ::testing::PrintToString(lines);
                break;
        }
    }
}

// A newer game's set written again after an older start kept one aside: the second goes aside
// beside the first, which stays as it was.
TEST_F(SaveSetTest, ASecondNewerSetIsKeptAsideBesideTheFirst) {
    const fs::path board = data().DealingFilePath();
    auto newerBoard = [&](const std::string& name) {
        data().SaveEverything();
        EditFile(board, [&](json& j) {
            j["Version"] = 2;
            j["DealWordCards"][0]["Name"] = name;
        });
        return ReadText(board);
    };
    const std::string first = newerBoard("first");
    RestartCapturing();
    const std::string second = newerBoard("second");
    const std::vector<std::string> lines = RestartCapturing();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\".v2.2\" appended"), std::string::npos) << lines[0];
    EXPECT_EQ(ReadText(board.string() + ".v2"), first);
    EXPECT_EQ(ReadText(board.string() + ".v2.2"), second);
    EXPECT_EQ(ReadText(data().LevelsFilePath().string() + ".v2.2").front(), '[');
}

// A file of a newer format that appears once the game has started is not read, and no save of
// the scene writes over it.
TEST_F(SaveSetTest, ANewerFileWrittenAfterTheStartIsNotSavedOver) {
    HalfPlayLevelTwo();
    Open(SceneIndex::kGame);
    EditFile(data().DealingFilePath(), [](json& j) { j["Version"] = 2; });
    const std::vector<std::string> before{ReadText(data().LevelsFilePath()),
                                          ReadText(data().DealingFilePath()),
                                          ReadText(data().WordAreaFilePath())};
    std::vector<std::string> lines;
    {
        DiagnosticCapture capture;
        Frames(1);
        lines = capture.lines();
    }
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(data().DealingFilePath().string() + ": format version 2") !=
               std::string::npos;
    })) << ::testing::PrintToString(lines);
    EXPECT_EQ(record(1).CompletedCount, 0) << "the set is not whole";
    Pause();
    CanvasController::instance->RestartLevel();
    EXPECT_EQ((std::vector<std::string>{ReadText(data().LevelsFilePath()),
                                        ReadText(data().DealingFilePath()),
                                        ReadText(data().WordAreaFilePath())}),
              before);
}

// The preferences hold the currency the records' progress paid and the level counters that index
// the records, so they are saved in the set: a save cut short by a kill before its commit leaves
// all four files as they were, and one cut short after it leaves all four new.
TEST_F(SaveSetTest, ASaveCutShortKeepsThePreferencesInStepWithTheRecords) {
    HalfPlayLevelTwo();
    const std::vector<fs::path> files{data().LevelsFilePath(), data().DealingFilePath(),
                                      data().WordAreaFilePath(), dataDir() / "prefs.json"};
    const fs::path commit = data().CommitRecordPath();
    auto texts = [&files] {
        std::vector<std::string> read;
        for (const fs::path& file : files) read.push_back(ReadText(file));
        return read;
    };
    const std::vector<std::string> before = texts();
    const float currencyBefore = CanvasController::instance->Currency();
    record(1).HammerCurrentUseCount = 2;
    CanvasController::instance->StoreCurrency(currencyBefore + 35.0f);
    Pause();
    const std::vector<std::string> after = texts();

    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "killed after the commit" : "killed before the commit");
        // Every file of the new set staged beside the old one, as a kill leaves them.
        for (std::size_t i = 0; i < files.size(); ++i) {
            WriteText(files[i], before[i]);
            WriteText(files[i].string() + ".next", after[i]);
        }
        if (committed)
            WriteText(commit, "DataManager.json\n");

        EXPECT_TRUE(RestartCapturing().empty());
        EXPECT_EQ(texts(), committed ? after : before);
        EXPECT_EQ(CanvasController::instance->Currency(),
                  committed ? currencyBefore + 35.0f : currencyBefore);
        EXPECT_EQ(record(1).HammerCurrentUseCount, committed ? 2 : 1);
        EXPECT_FALSE(fs::exists(commit));
        for (const fs::path& file : files) EXPECT_FALSE(fs::exists(file.string() + ".next"));
    }
}

// The game killed at any moment while it saves: the next start reads a whole set, the one being
// written or the one before, never a mix. Each save marks all three files with its generation.
TEST_F(SaveSetTest, AGameKilledWhileSavingLeavesAWholeSet) {
    auto mark = [this](int generation) {
        record(0).ExtraLetterUseCount = generation;  // a count the price rule lets run far
        levels().GridData->dealingGrid.DealWordCards[0].Name = "gen " + std::to_string(generation);
        levels().WordAreaData->wordAreaGrid.WordAreaCards[0].Name =
            "gen " + std::to_string(generation);
    };
    mark(0);
    data().SaveEverything();
    int lastSeen = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int generation = lastSeen + 1;; ++generation) {
                mark(generation);
                data().SaveEverything();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + (round * 731) % 9000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        EXPECT_TRUE(RestartCapturing().empty()) << "every file read";
        const int generation = record(0).ExtraLetterUseCount;
        EXPECT_GE(generation, lastSeen) << "a saved set is never lost";
        EXPECT_EQ(levels().GridData->dealingGrid.DealWordCards[0].Name,
                  "gen " + std::to_string(generation));
        EXPECT_EQ(levels().WordAreaData->wordAreaGrid.WordAreaCards[0].Name,
                  "gen " + std::to_string(generation));
        lastSeen = generation;
    }
    // Nothing of the killed writes is left over after a start.
    Restart();
    for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
        EXPECT_EQ(name.find(".next"), std::string::npos) << name;
        EXPECT_EQ(name.find(".commit"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
