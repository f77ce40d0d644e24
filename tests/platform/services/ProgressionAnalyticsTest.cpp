/*
 * Exercises the path from a progression event through the global sink to a JSON Lines file on
 * disk, then the file sink by itself. The tests read the log back to check its format, that an
 * unwritable path gives a diagnostic instead of an exception, and that a full log is moved aside
 * to a single older file.
 */
#include "platform/services/ProgressionAnalytics.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/DiagnosticCapture.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Splits on '\n' by hand so that an unfinished last line shows: "a\nb" gives "a" and "b<no
// newline>", while "a\n" gives just "a". A missing or empty file gives no lines.
std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines;
    std::string all = text.str();
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = all.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(all.substr(start) + "<no newline>");
            break;
        }
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class ProgressionAnalyticsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the global sink is dropped while the folder it
    // writes to is still held.
    void TearDown() override { ProgressionAnalytics::SetSink(nullptr); }

    Zephyrtiles::Testing::TempDir dir;
    Zephyrtiles::Testing::DiagnosticCapture diagnostics;
};

TEST_F(ProgressionAnalyticsTest, EventsAppendOneCompactLineEach) {
    // The parent folder does not exist, so the sink has to create it before the first line can be
    // written.
    const fs::path file = dir.path() / "not yet made" / "analytics.jsonl";
    ProgressionAnalytics::SetSink(std::make_shared<JsonLinesSink>(file));

    ProgressionAnalytics::NewProgressionEvent(LevelStatus::Start, "1", "", -1);
    ProgressionAnalytics::NewProgressionEvent(LevelStatus::Complete, "12", "b", 40);
    ProgressionAnalytics::NewProgressionEvent(LevelStatus::Fail, "3", "", 0);

    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<nlohmann::json> expected = {
        {{"event", "progression"}, {"status", 1}, {"level", "1"}, {"subLevel", ""}, {"score", -1}},
        {{"event", "progression"},
         {"status", 2},
         {"level", "12"},
         {"subLevel", "b"},
         {"score", 40}},
        {{"event", "progression"}, {"status", 3}, {"level", "3"}, {"subLevel", ""}, {"score", 0}},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto parsed = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(parsed, expected[i]);
        EXPECT_EQ(lines[i], parsed.dump());  // compact: no spaces or indentation
    }
    EXPECT_TRUE(diagnostics.lines().empty());
}

TEST_F(ProgressionAnalyticsTest, UnwritableLogIsReportedNotThrown) {
    const fs::path file = dir.path() / "analytics.jsonl";
    // A folder at the log's own path makes opening it for writing fail, whatever the user's
    // permissions.
    fs::create_directory(file);
    JsonLinesSink sink(file);

    EXPECT_NO_THROW(sink.Record({{"event", "progression"}}));
    EXPECT_TRUE(diagnostics.OneLineWith({file.string(), "Is a directory"}));
}

// The log would otherwise grow by a line at every resume for as long as the game is installed.
TEST_F(ProgressionAnalyticsTest, TheLogRotatesOnceFullKeepingOneOlderFile) {
    const fs::path file = dir.path() / "analytics.jsonl";
    const fs::path older = dir.path() / "analytics.jsonl.1";
    // A line takes 30 bytes with its newline while n has one digit, so seven lines (210 bytes) are
    // the fewest that reach this limit of 200.
    JsonLinesSink sink(file, 200);
    int written = 0;
    auto record = [&] { sink.Record({{"event", "progression"}, {"n", written++}}); };
    while (!fs::exists(older)) {
        ASSERT_LT(written, 100) << "never rotated";
        record();
    }
    // The rotation happened before the last record: it starts the new file.
    EXPECT_EQ(Lines(file), (std::vector<std::string>{"{\"event\":\"progression\",\"n\":" +
                                                     std::to_string(written - 1) + "}"}));
    const std::vector<std::string> firstLines = Lines(older);
    EXPECT_GE(fs::file_size(older), 200u);
    EXPECT_EQ(firstLines.front(), R"({"event":"progression","n":0})");
    // No record is lost or doubled by the rotation: with eight written, the older file holds seven
    // and the new one holds the eighth.
    EXPECT_EQ(firstLines.size(), static_cast<std::size_t>(written - 1));

    // The second rotation replaces the older file: only one is ever kept.
    while (Lines(older).front() == firstLines.front()) {
        // The count carries on from the first loop, so this bounds the records of both loops
        // together.
        ASSERT_LT(written, 200) << "never rotated again";
        record();
    }
    // Numbering continues across files: if the first held 0 to 6, its size 7 is the number that
    // starts the file now kept as older.
    EXPECT_EQ(Lines(older).front(),
              "{\"event\":\"progression\",\"n\":" + std::to_string(firstLines.size()) + "}");
    EXPECT_FALSE(fs::exists(dir.path() / "analytics.jsonl.2"));
    EXPECT_TRUE(diagnostics.lines().empty());
}

}  // namespace
}  // namespace Engine
