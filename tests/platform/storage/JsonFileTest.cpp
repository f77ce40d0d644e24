/*
 * Checks reading, writing and setting aside of JSON files against real files in a temporary
 * folder. Read reports its outcome as a status, an error text and a separate unreadable flag, so
 * the tests look at how the three agree. Write is checked by the exact bytes and by reading them
 * back with Read. MoveAside is checked by what is left on disk and by the diagnostic line it
 * prints.
 */
#include "platform/storage/JsonFile.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace Zephyrtiles::Testing;

// Each test gets a fresh folder and its own capture of the diagnostics, so files and messages from
// one test can't reach the next.
class JsonFileTest : public ::testing::Test {
protected:
    TempDir dir;
    DiagnosticCapture diagnostics;
};

TEST_F(JsonFileTest, ReadTellsMissingCorruptAndOk) {
    // One file state and the result Read must give for it; name also serves as the file name.
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        JsonFile::Status status;
        const char* errorHas;
    };
    const std::vector<Case> cases = {
        {"missing", nullptr, JsonFile::Status::Missing, ""},
        {"empty", "", JsonFile::Status::Corrupt, "empty file"},
        {"garbage", "{\"ints\": {\"a\": 1", JsonFile::Status::Corrupt, "parse error"},
        {"trailing junk", "{} x", JsonFile::Status::Corrupt, "parse error"},
        {"ok", " {\"a\": [1, 2.5, \"x\"]}\n", JsonFile::Status::Ok, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir.path() / (std::string(c.name) + ".json");
        if (c.content != nullptr) {
            WriteText(path, c.content);
        }
        const JsonFile::ReadResult result = JsonFile::Read(path);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.error.find(c.errorHas), std::string::npos) << result.error;
        // Broken content is still readable: the flag is kept for files whose bytes could not be
        // fetched, as in the next test.
        EXPECT_FALSE(result.unreadable);
        if (c.status == JsonFile::Status::Corrupt) {
            // The library's exception id is noise in a message meant for a person.
            EXPECT_NE(result.error.front(), '[') << result.error;
        } else {
            // Missing is an ordinary outcome, as on a first run, so it carries no error text, just
            // like Ok.
            EXPECT_TRUE(result.error.empty()) << result.error;
        }
        if (c.status == JsonFile::Status::Ok) {
            EXPECT_EQ(result.value, nlohmann::json::parse(R"({"a": [1, 2.5, "x"]})"));
        }
    }
}

TEST_F(JsonFileTest, UnreadableFileIsCorruptWithTheReason) {
    const fs::path path = dir.path() / "save.json";
    // A directory in the file's place makes reading fail even for root, whom permission bits would
    // not stop. The status is then Corrupt as for bad content, and only the flag tells the two
    // apart.
    fs::create_directory(path);
    const JsonFile::ReadResult result = JsonFile::Read(path);
    EXPECT_EQ(result.status, JsonFile::Status::Corrupt);
    EXPECT_TRUE(result.unreadable);
    EXPECT_NE(result.error.find("Is a directory"), std::string::npos) << result.error;
}

TEST_F(JsonFileTest, WriteIsCompactAndReadsBack) {
    // The folder "new" does not exist yet, so Write has to create it.
    const fs::path path = dir.path() / "new" / "save.json";
    const auto value = nlohmann::json::parse(R"({"b": {"c": [1, 2]}, "a": "text"})");
    ASSERT_TRUE(JsonFile::Write(path, value));
    // Keys come out sorted, "a" before "b" although the input has them the other way round,
    // because nlohmann::json keeps objects in an ordered map by default.
    EXPECT_EQ(ReadText(path), R"({"a":"text","b":{"c":[1,2]}})");
    const JsonFile::ReadResult read = JsonFile::Read(path);
    ASSERT_EQ(read.status, JsonFile::Status::Ok);
    EXPECT_EQ(read.value, value);
}

TEST_F(JsonFileTest, MoveAsideKeepsTheFileReplacesOlderCopyAndSaysSo) {
    const fs::path path = dir.path() / "prefs.json";
    const fs::path aside = dir.path() / "prefs.json.corrupt";
    WriteText(aside, "older broken copy");
    WriteText(path, "{broken");

    // The reason comes from the caller and is printed as given; MoveAside does not look at the
    // content, which here is "{broken" and not empty.
    JsonFile::MoveAside(path, "empty file");

    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadText(aside), "{broken");
    EXPECT_EQ(diagnostics.lines(),
              std::vector<std::string>{"zephyrtiles: " + path.string() +
                                       ": empty file; moved aside to " + aside.string()});
}

}  // namespace
}  // namespace Engine
