// The game started by the command line on a copy of the shipped assets with one thing broken:
// each must stop the start with exit status 2 and one line naming the file, the record and the
// field, before anything is built from it.

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "scenes/GameAssetLoader.h"
#include "support/AssetCopy.h"
#include "support/FileText.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace Zephyrtiles::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A start that a broken size would let fill the memory is stopped well before the machine
// suffers: the address space is capped (ASan reserves too much for that, so it caps the
// resident size itself), and a run that hangs is ended.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kCap = "ASAN_OPTIONS=rss_limit_mb=2048 timeout 60 ";
#else
// The semicolon runs ulimit as its own shell command, so its limit of 2000000 KiB, about 2 GB,
// also binds what the shell starts next. The timeout prefix applies to the program appended right
// after it, which is why both variants end in a space. On expiry timeout exits with 124, so a hang
// cannot pass for the expected status 2.
constexpr const char* kCap = "ulimit -v 2000000; timeout 60 ";
#endif

// The game in headless mode on `assets`, as a player or a script starts it.
CommandOutcome StartGame(const fs::path& assets) {
    // The script and the data directory belong to this one start, so two starts within a test
    // share no saved data.
    TempDir run;
    // The state command makes a start that went through visible on stdout: the good case searches
    // for its output, the broken cases demand that there is none. The quit ends a good run long
    // before the timeout.
    WriteText(run.path() / "script.txt", "wait 1\nstate\nquit\n");
    // The paths stand in single quotes so that the shell keeps a path with spaces as one argument.
    return RunCommand(std::string(kCap) + ZEPHYRTILES_PROGRAM + " --headless --assets '" +
                      assets.string() + "' --data-dir '" + (run.path() / "data").string() +
                      "' --script '" + (run.path() / "script.txt").string() + "'");
}

// The font the loader takes from an asset folder.
fs::path FontOf(const fs::path& assets) {
    GameAssets loaded;
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns a path. After a failed load the caller still gets whatever
    // fontPath holds.
    EXPECT_TRUE(GameAssetLoader::Load(assets, loaded, error)) << error;
    return loaded.fontPath;
}

// Replaces only the first target word of the level at this zero-based position, so 5 means level
// 6. TotalLetterCount keeps its old value, so the complaint about the word has to come before any
// about the letter sum.
void SetWord(json& levels, std::size_t level, const char* word) {
    levels[level]["LevelDatas"]["LevelWords"][0]["Word"] = word;
}

struct BrokenAsset {
    const char* what;
    const char* file;  // as the message names it, under the copy
    std::function<void(const AssetCopy&)> breakIt;
    const char* message;  // what follows "<file>: "
};

void Edit(const AssetCopy& copy, const char* file, std::function<void(json&)> edit) {
    copy.Edit(file, edit);
}

// The control for the cases below: an unchanged copy has to start without a word on stderr,
// otherwise their failures could come from the copying or the command line and not from the broken
// field.
TEST(AssetRules, TheShippedAssetsStart) {
    AssetCopy copy(ZEPHYRTILES_ASSET_DIR);
    const CommandOutcome run = StartGame(copy.Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("\"levelRecord\""), std::string::npos) << run.out;
}

TEST(AssetRules, ABrokenAssetStopsTheStartWithItsFileRecordAndField) {
    // The last level is played with all seven slots open.
    constexpr std::size_t last = 39;
    const BrokenAsset cases[] = {
        {"a board of 2147483647 rows", "board.json",
         [](const AssetCopy& c) {
             // The largest 32-bit int still reads as a whole number, so the limit itself must stop
             // it, before Row times Column is computed and overflows.
             Edit(c, "board.json", [](json& j) { j["dealingGrid"]["Row"] = 2147483647; });
         },
         "dealingGrid, field Row: is 2147483647, expected at most 16"},
        {"a board of a million rows", "board.json",
         [](const AssetCopy& c) {
             // With the shipped columns this product still fits an int, so a check for overflow
             // alone would let it through.
             Edit(c, "board.json", [](json& j) { j["dealingGrid"]["Row"] = 1000000; });
         },
         "dealingGrid, field Row: is 1000000, expected at most 16"},
        {"a board wider than the screen", "board.json",
         [](const AssetCopy& c) {
             // One past the limit of 16, which pins the boundary.
             Edit(c, "board.json", [](json& j) { j["dealingGrid"]["Column"] = 17; });
         },
         "dealingGrid, field Column: is 17, expected at most 16"},
        {"a cell stacked deeper than can be played", "board.json",
         [](const AssetCopy& c) {
             Edit(c, "board.json", [](json& j) {
                 j["dealingGrid"]["DealWordCards"][14]["LinkedLetters"] = {"A", "B", "C", "D", "E"};
             });
         },
         "dealingGrid.DealWordCards[14], field LinkedLetters: holds 5 letters, expected at most "
         "4"},
        {"more slots than fit across the screen", "wordarea.json",
         [](const AssetCopy& c) {
             Edit(c, "wordarea.json", [](json& j) {
                 json& slots = j["wordAreaGrid"]["WordAreaCards"];
                 // Grows the row to 15 slots, one more than the 14 allowed. Column is raised along
                 // with it below, so that the two agree and the limit is the rule that is broken.
                 while (slots.size() < 15) {
                     // A copy, so that the new Index does not change the slot it was taken from.
                     json slot = slots.back();
                     // The size before the push is the position the copy will take: with seven
                     // slots the first copy gets 7 and the last gets 14.
                     slot["Index"] = slots.size();
                     slots.push_back(slot);
                 }
                 j["wordAreaGrid"]["Column"] = 15;
             });
         },
         "wordAreaGrid, field Column: is 15, expected at most 14 slots"},
        {"a letter batch of a billion cards", "scene.json",
         [](const AssetCopy& c) {
             Edit(c, "scene.json",
                  [](json& j) { j["LetterPoolManager"]["_maxLetter"] = 1000000000; });
         },
         "LetterPoolManager, field _maxLetter: is 1000000000, expected 1 to 1024"},
        {"a pool of a hundred million coins", "scene.json",
         [](const AssetCopy& c) {
             // Zero coins are allowed, unlike the letter and particle counts, whose range starts
             // at 1.
             Edit(c, "scene.json", [](json& j) { j["CoinManager"]["maxCoins"] = 100000000; });
         },
         "CoinManager, field maxCoins: is 100000000, expected 0 to 1024"},
        {"a particle fill of a billion", "scene.json",
         [](const AssetCopy& c) {
             Edit(c, "scene.json",
                  [](json& j) { j["ParticlePoolManager"]["_maxCount"] = 1000000000; });
         },
         "ParticlePoolManager, field _maxCount: is 1000000000, expected 1 to 1024"},
        {"a count beyond 32 bits, which would be cut to 30", "scene.json",
         [](const AssetCopy& c) {
             // 4294967326 is 2^32 + 30. Cut to 32 bits it becomes 30, which lies within 1 to 1024,
             // so the width has to be checked before the range.
             Edit(c, "scene.json",
                  [](json& j) { j["LetterPoolManager"]["_maxLetter"] = 4294967326LL; });
         },
         "LetterPoolManager, field _maxLetter: expected a whole number from -2147483648 to "
         "2147483647"},
        {"a word longer than the slots", "levels.json",
         [](const AssetCopy& c) {
             // `last` needs no capture: it is a constexpr value passed by value. Position 39 is
             // the message's level 40.
             Edit(c, "levels.json", [](json& j) { SetWord(j, last, "ABANDONED"); });
         },
         "levels[39].LevelDatas.LevelWords[0], field Word: is \"ABANDONED\", 9 letters, more "
         "than the 7 slots open in level 40"},
        {"a digit in a word", "levels.json",
         [](const AssetCopy& c) { Edit(c, "levels.json", [](json& j) { SetWord(j, 5, "C4T"); }); },
         "levels[5].LevelDatas.LevelWords[0], field Word: is \"C4T\", expected letters of the "
         "alphabet only (\"4\" is not one)"},
        {"a space in a word", "levels.json",
         [](const AssetCopy& c) { Edit(c, "levels.json", [](json& j) { SetWord(j, 5, "A B"); }); },
         "levels[5].LevelDatas.LevelWords[0], field Word: is \"A B\", expected letters of the "
         "alphabet only (\" \" is not one)"},
        {"an empty word", "levels.json",
         [](const AssetCopy& c) { Edit(c, "levels.json", [](json& j) { SetWord(j, 5, ""); }); },
         "levels[5].LevelDatas.LevelWords[0], field Word: is \"\", expected a word"},
        {"no target word", "levels.json",
         [](const AssetCopy& c) {
             Edit(c, "levels.json",
                  [](json& j) { j[5]["LevelDatas"]["LevelWords"] = json::array(); });
         },
         "levels[5].LevelDatas, field LevelWords: is empty, expected a target word or more"},
        {"the target words left out", "levels.json",
         [](const AssetCopy& c) {
             // A missing list must be reported just like the empty one in the case above.
             Edit(c, "levels.json", [](json& j) { j[5]["LevelDatas"].erase("LevelWords"); });
         },
         "levels[5].LevelDatas, field LevelWords: is empty, expected a target word or more"},
        {"a letter count the words and deals cannot reach", "levels.json",
         [](const AssetCopy& c) {
             // One above the upper end: 9 letters in the words plus 10 deals make 19.
             Edit(c, "levels.json", [](json& j) { j[5]["LevelDatas"]["TotalLetterCount"] = 20; });
         },
         "levels[5].LevelDatas, field TotalLetterCount: is 20, expected 9 (its words' letters) "
         "to 19 (with the 10 deals)"},
        {"a letter count below the words' letters", "levels.json",
         [](const AssetCopy& c) {
             // One below the lower end of 9, where the level would be complete before its words
             // were.
             Edit(c, "levels.json", [](json& j) { j[5]["LevelDatas"]["TotalLetterCount"] = 8; });
         },
         "levels[5].LevelDatas, field TotalLetterCount: is 8, expected 9 (its words' letters) "
         "to 19 (with the 10 deals)"},
        {"a tutorial letter that level 1 does not deal", "scene.json",
         [](const AssetCopy& c) {
             Edit(c, "scene.json", [](json& j) { j["TutorialManager"]["SecondLetter"] = "Q"; });
         },
         "TutorialManager, field SecondLetter: is \"Q\", not one of the letters that level 1 "
         "(the tutorial) deals"},
        {"a tutorial whose swap spells no word", "scene.json",
         [](const AssetCopy& c) {
             // The third letter stays W, so the player would lay out OTW and the swap gives OWT.
             // All three letters still occur in TOW, which gets this case past the check for dealt
             // letters and on to the spelling.
             Edit(c, "scene.json", [](json& j) {
                 j["TutorialManager"]["FirstLetter"] = "O";
                 j["TutorialManager"]["SecondLetter"] = "T";
             });
         },
         "TutorialManager, field ThirdLetter: the swap of the second and third letters spells "
         "\"OWT\", which is neither a target word of the tutorial nor in the dictionary"},
        {"a word area too short for the tutorial", "levels.json",
         [](const AssetCopy& c) {
             // Keeps slots 0 and 1 only. The edit is to the word area, yet the message names
             // levels.json, because TOW is what no longer fits.
             Edit(c, "wordarea.json", [](json& j) {
                 json& slots = j["wordAreaGrid"]["WordAreaCards"];
                 slots.erase(slots.begin() + 2, slots.end());
                 j["wordAreaGrid"]["Column"] = 2;
             });
         },
         "levels[0].LevelDatas.LevelWords[0], field Word: is \"TOW\", 3 letters, more than the 2 "
         "slots open in level 1"},
        {"a word area without the tutorial's third slot", "wordarea.json",
         [](const AssetCopy& c) {
             // TOW is split first, since with two slots it would bring up the message of the case
             // above. TO and W fit and keep the sum at three letters. The inner double braces make
             // each entry an object, the outer pair an array.
             Edit(c, "levels.json", [](json& j) {
                 j[0]["LevelDatas"]["LevelWords"] = {{{"Word", "TO"}}, {{"Word", "W"}}};
             });
             Edit(c, "wordarea.json", [](json& j) {
                 json& slots = j["wordAreaGrid"]["WordAreaCards"];
                 slots.erase(slots.begin() + 2, slots.end());
                 j["wordAreaGrid"]["Column"] = 2;
             });
         },
         "wordAreaGrid, field WordAreaCards: has 2 slots, and the tutorial places its letters in "
         "slots 0 to 2"},
        {"a board with no open cell", "board.json",
         [](const AssetCopy& c) {
             Edit(c, "board.json", [](json& j) {
                 // The records all stay, so the cell count is still right and only the lack of an
                 // open cell is left to report.
                 for (json& cell : j["dealingGrid"]["DealWordCards"]) cell["IsLock"] = true;
             });
         },
         "dealingGrid, field DealWordCards: has no open cell (active and not locked) to deal "
         "letters onto"},
        {"a board without its cells", "board.json",
         [](const AssetCopy& c) {
             Edit(c, "board.json", [](json& j) { j["dealingGrid"].erase("DealWordCards"); });
         },
         "dealingGrid, field DealWordCards: is empty, expected a record for each of the Row x "
         "Column = 35 cells"},
        {"a picture for a dictionary", "dictionary.txt",
         [](const AssetCopy& c) {
             // The length is given because the data holds zero bytes: built from the bare literal,
             // the string would end after 8 of its 16 bytes.
             c.Write("dictionary.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
         },
         "line 1: holds the bytes 0x89, which is not a letter of the alphabet"},
        {"a lower-case dictionary", "dictionary.txt",
         [](const AssetCopy& c) { c.Write("dictionary.txt", "CAT\nDOG\ntow\n"); },
         "line 3: holds 't', which is not a letter of the alphabet"},
    };
    for (const BrokenAsset& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, so that no edit carries over into the next one.
        AssetCopy copy(ZEPHYRTILES_ASSET_DIR);
        c.breakIt(copy);
        const CommandOutcome run = StartGame(copy.Dir());
        EXPECT_EQ(run.status, 2) << run.err;
        // Compares the whole of stderr, so a second message or a stray warning fails the case too.
        EXPECT_EQ(run.err,
                  "zephyrtiles: " + (copy.Dir() / c.file).string() + ": " + c.message + "\n");
        EXPECT_EQ(run.out, "") << "nothing was played";
    }
}

// Blank cards, reported only once a text was drawn: the start draws the characters first.
TEST(AssetRules, AFontThatOpensButDrawsNothingStopsTheStart) {
    AssetCopy copy(ZEPHYRTILES_ASSET_DIR);
    const fs::path font = FontOf(copy.Dir());
    // rfind from position 0 can match only at the very start, so this asks whether the font lies
    // inside the copy. If it does not, the writes below would damage a font that is not the test's
    // own.
    if (font.string().rfind(copy.Dir().string(), 0) != 0)
        GTEST_SKIP() << "the assets take their font from " << font << ", outside the folder";
    // The glyph outlines zeroed: the tables still open, every outline is empty.
    std::string bytes = ReadText(font);
    // The table count is a big-endian 16-bit number at byte 4 of the font header. The casts keep
    // bytes from 0x80 up from turning negative where char is signed.
    const std::size_t tables =
        static_cast<unsigned char>(bytes[4]) * 256u + static_cast<unsigned char>(bytes[5]);
    for (std::size_t i = 0; i < tables; ++i) {
        // A 12-byte header comes first, then 16 bytes a table: tag, checksum, offset and length.
        // Entry 2 thus starts at byte 44.
        const std::size_t entry = 12 + 16 * i;
        if (bytes.compare(entry, 4, "glyf") != 0)
            continue;
        // Reads a big-endian 32-bit number: the bytes 0, 1, 2, 3 give 66051.
        auto word = [&bytes](std::size_t at) {
            std::size_t value = 0;
            for (std::size_t k = 0; k < 4; ++k)
                value = value * 256 + static_cast<unsigned char>(bytes[at + k]);
            return value;
        };
        // Offset and length stand 8 and 12 bytes into the entry. As many zeros go in as bytes come
        // out, so the file keeps its size and the offsets of the other tables stay right.
        bytes.replace(word(entry + 8), word(entry + 12), word(entry + 12), '\0');
    }
    WriteText(font, bytes);
    const CommandOutcome run = StartGame(copy.Dir());
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.err, "zephyrtiles: " + font.string() +
                           ": draws nothing for \"A\" (the file is damaged, or lacks that "
                           "character)\n");

    // Keeps the first third only, so the table directory points past the end of the file. This
    // reaches the other message, for a font that does not open at all.
    WriteText(font, bytes.substr(0, bytes.size() / 3));
    const CommandOutcome cut = StartGame(copy.Dir());
    EXPECT_EQ(cut.status, 2) << cut.err;
    // Only the beginning is compared, which leaves the wording of the reason after it free. rfind
    // returns 0 exactly when the text starts with this prefix.
    EXPECT_EQ(cut.err.rfind("zephyrtiles: " + font.string() + ": cannot be opened as a font: ", 0),
              0u)
        << cut.err;
}

}  // namespace
}  // namespace Zephyrtiles::Testing
