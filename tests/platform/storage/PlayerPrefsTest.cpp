/*
 * Checks the store of int, float and string preferences that is kept in memory and saved as
 * prefs.json in the opened folder. The store belongs to the process and not to a test, so the
 * fixture opens a fresh folder before each one. Values go in through the setters, to disk with
 * Save, and come back through Open. Damage to the file is treated by degree: bad ints, floats or
 * version move the whole file aside, bad strings are merely left out, and a file of a newer format
 * is left untouched.
 */
#include "platform/storage/PlayerPrefs.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace Zephyrtiles::Testing;

// The fixture ties the process-wide store to this test's folder. Tests that check persistence call
// Save and then Reopen; without Reopen the getters would answer from memory.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(dir.path()); }

    // Reading back from disk, not from memory: opening another folder first drops the store.
    void Reopen() {
        // This folder has no prefs.json, so the store is empty in between. It lives until the end
        // of the function, by which time the store has moved back to dir.
        TempDir elsewhere;
        PlayerPrefs::Open(elsewhere.path());
        PlayerPrefs::Open(dir.path());
    }

    fs::path File() const { return dir.path() / "prefs.json"; }

    TempDir dir;
    DiagnosticCapture diagnostics;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndOpen) {
    PlayerPrefs::SetInt("Level", 12);
    // The smallest int is written as a difference because 2147483648 does not fit an int, so
    // -2147483648 would be a constant of a wider type.
    PlayerPrefs::SetInt("Negative", -2147483647 - 1);
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetFloat("Gold", 500.0f);
    ASSERT_TRUE(PlayerPrefs::Save());

    const auto saved = nlohmann::json::parse(ReadText(File()));
    // Volume must be saved as 0.1, the short form of the float. Widening 0.1f to double would give
    // about 0.100000001490116, which does not equal the parsed 0.1.
    EXPECT_EQ(saved, nlohmann::json::parse(
                         R"({"ints": {"Level": 12, "Negative": -2147483648},
                             "floats": {"Gold": 500.0, "Volume": 0.1}, "version": 1})"));

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Gold"), 500.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Absent", 3), 3);
    EXPECT_TRUE(diagnostics.lines().empty());
}

// Setting a key under one kind removes it from the other, and a getter of the wrong kind returns
// its default instead of converting.
TEST_F(PlayerPrefsTest, KeyHasOneKind) {
    PlayerPrefs::SetInt("Key", 4);
    PlayerPrefs::SetFloat("Key", 2.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("Key"));
    EXPECT_EQ(PlayerPrefs::GetInt("Key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Key", -1.0f), 2.5f);

    PlayerPrefs::SetInt("Key", 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("Key", -1.0f), -1.0f);
    // Save and Reopen prove that the float is really gone: a key left in both sections would have
    // the file rejected on load, with a diagnostic.
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Key"), 9);
    EXPECT_TRUE(diagnostics.lines().empty());

    PlayerPrefs::DeleteKey("Key");
    EXPECT_FALSE(PlayerPrefs::HasKey("Key"));
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesTheSavedStore) {
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetFloat("Volume", 1.0f);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
    // The deletion must reach the disk too. Without this Save the old file would still hold Level
    // and Volume, and Reopen would bring them back.
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
}

TEST_F(PlayerPrefsTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // A file content that makes the store unusable, and part of the message that must explain why.
    struct Case {
        const char* content;
        const char* reasonHas;
    };
    // The range rows hold valid JSON numbers that don't fit the target type: 3000000000 is above
    // the int limit of 2147483647, and 1e300 is a finite double but far above the largest float,
    // about 3.4e38. The last two rows have a version of the right type but below 1, so the message
    // names the type and the expected range.
    const std::vector<Case> cases = {
        {"", "empty file"},
        {"{\"ints\": {\"Level\": 1", "parse error"},
        {"[1, 2]", "expected an object"},
        {R"({"ints": [1], "floats": {}})", "field \"ints\" is an array"},
        {R"({"ints": {"Level": 1}, "floats": 2})",
         "field \"floats\" is an integer, expected an object"},
        {R"({"ints": {"Level": "7"}})", "field \"ints\".\"Level\" is a string"},
        {R"({"ints": {"Level": 1.5}})", "field \"ints\".\"Level\" is a fractional number"},
        {R"({"ints": {"Level": 3000000000}})", "field \"ints\".\"Level\" is out of range"},
        {R"({"floats": {"Volume": null}})", "field \"floats\".\"Volume\" is a null"},
        {R"({"floats": {"Volume": 1e300}})", "field \"floats\".\"Volume\" is out of range"},
        {R"({"ints": {"Level": 1}, "floats": {"Level": 1.0}})", "key \"Level\" is in both"},
        {R"({"ints": {"Level": 1}, "version": "2"})",
         "field \"version\" is a string, expected a whole number from 1 up"},
        {R"({"ints": {"Level": 1}, "version": 1.5})", "field \"version\" is a fractional number"},
        {R"({"ints": {"Level": 1}, "version": 0})", "field \"version\" is an integer, expected"},
        {R"({"ints": {"Level": 1}, "version": -2})", "field \"version\" is an integer, expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        diagnostics.Clear();
        // Without this, a copy from the row before could stand in for one that this row failed to
        // make.
        fs::remove(dir.path() / "prefs.json.corrupt");
        PlayerPrefs::SetInt("Stale", 1);  // must not survive the reload
        WriteText(File(), c.content);

        PlayerPrefs::Open(dir.path());

        // Nothing is salvaged: several rows hold a valid Level next to the bad part, such as Level
        // 1 beside "floats": 2, and it must be dropped as well.
        EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
        EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
        EXPECT_FALSE(PlayerPrefs::HasKey("Stale"));
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadText(dir.path() / "prefs.json.corrupt"), c.content);
        EXPECT_TRUE(diagnostics.OneLineWith({File().string(), c.reasonHas}));
    }

    // The game goes on: the next save starts a fresh file and the broken one stays put.
    PlayerPrefs::SetInt("Level", 2);
    // Saving works here because the broken file has been moved out of the way; compare the newer
    // format below, where Save refuses.
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
    EXPECT_TRUE(fs::exists(dir.path() / "prefs.json.corrupt"));
}

TEST_F(PlayerPrefsTest, StringsSurviveSaveAndOpenAndShareTheKeyRule) {
    PlayerPrefs::SetInt("Level", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The section is written only when there are strings to put in it.
    EXPECT_FALSE(nlohmann::json::parse(ReadText(File())).contains("strings"))
        << "a store without strings is written as before";

    // The literal is split because a hex escape takes in as many hex digits as follow, and the B
    // and E of "BER" are hex digits. C3 9C is the UTF-8 form of U+00DC.
    PlayerPrefs::SetString("Word", "\xC3\x9C" "BER");  // UTF-8 kept as it is
    PlayerPrefs::SetString("Empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(nlohmann::json::parse(ReadText(File()))["strings"],
              (nlohmann::json{{"Empty", ""}, {"Word", "\xC3\x9C" "BER"}}));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("Word"), "\xC3\x9C" "BER");
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    EXPECT_EQ(PlayerPrefs::GetString("Absent", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);

    // One kind a key, as for ints and floats.
    PlayerPrefs::SetInt("Word", 1);
    // The int set above replaced the string, so the getter falls back to its default; Level goes
    // the other way below.
    EXPECT_EQ(PlayerPrefs::GetString("Word", "gone"), "gone");
    PlayerPrefs::SetString("Level", "three");
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), -1);
    PlayerPrefs::DeleteKey("Level");
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Empty"));
    EXPECT_TRUE(diagnostics.lines().empty());
}

// A bad string value is reported and left out; the rest of the store is read, and the file stays.
TEST_F(PlayerPrefsTest, ABadStringIsLeftOutAndTheRestIsRead) {
    struct Case {
        const char* strings;
        const char* reasonHas;
    };
    const std::vector<Case> cases = {
        {R"("word")", "field \"strings\" is a string, expected an object"},
        {R"([1])", "field \"strings\" is an array, expected an object"},
        {R"({"Bad": 7, "Good": "ok"})",
         "field \"strings\".\"Bad\" is an integer, expected a string"},
        {R"({"Bad": null, "Good": "ok"})", "field \"strings\".\"Bad\" is a null"},
        {R"({"Level": "x", "Good": "ok"})", "key \"Level\" is in \"strings\" and in another kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strings);
        diagnostics.Clear();
        // Each row is placed next to a sound ints section, to show that trouble in strings does
        // not spread to it.
        const std::string content =
            std::string(R"({"ints": {"Level": 4}, "strings": )") + c.strings + "}";
        WriteText(File(), content);

        PlayerPrefs::Open(dir.path());

        // In the last row Level is both an int and a string. The int is kept and the string is the
        // one left out.
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);
        EXPECT_FALSE(PlayerPrefs::HasKey("Bad"));
        // The first two rows have no usable strings object and so no Good; in the others the good
        // string must survive its bad neighbour.
        const bool hasGood = std::string(c.strings).find("Good") != std::string::npos;
        EXPECT_EQ(PlayerPrefs::GetString("Good", "absent"), hasGood ? "ok" : "absent");
        // The file must stay byte for byte, since the left-out value still exists nowhere else.
        // Ints and floats differ: there a bad value moves the file aside.
        EXPECT_EQ(ReadText(File()), content);
        EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.corrupt"));
        EXPECT_TRUE(diagnostics.OneLineWith({File().string(), c.reasonHas, "left out"}));
    }
}

// A file written by a newer program is for that program: not read, not moved, not saved over.
TEST_F(PlayerPrefsTest, AFileOfANewerFormatIsLeftAsItIs) {
    // Save writes version 1, so 2 is the first version this code has to treat as newer.
    const std::string newer = R"({"ints": {"Level": 9}, "version": 2})";
    WriteText(File(), newer);
    PlayerPrefs::Open(dir.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_TRUE(diagnostics.OneLineWith({File().string(), "format version 2"}));

    PlayerPrefs::SetInt("Level", 1);
    // The refusal has to last past Open: saving the nearly empty store now would wipe out Level 9
    // and whatever else the newer program keeps there.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(ReadText(File()), newer);
    EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.corrupt"));
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefusedSoTheFileStaysValid) {
    PlayerPrefs::SetFloat("Volume", 0.5f);
    // JSON has no infinity, and nlohmann::json writes one as null. On the next load a null in
    // floats would have the whole file moved aside, so the value is refused when set and the
    // earlier 0.5 stays.
    PlayerPrefs::SetFloat("Volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_TRUE(diagnostics.OneLineWith({"Volume"}));
}

TEST_F(PlayerPrefsTest, SaveFailureIsReported) {
    WriteText(dir.path() / "plain", "a file where the data folder should be");
    // No folder can be created below a regular file, so Save is bound to fail here, whatever
    // rights the user has.
    PlayerPrefs::Open(dir.path() / "plain" / "data");
    PlayerPrefs::SetInt("Level", 1);

    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(diagnostics.OneLineWith({(dir.path() / "plain" / "data" / "prefs.json").string()}));
}

}  // namespace
}  // namespace Engine
