// The common-words tool run as an author runs it, on small lists of the tests' own.

#include <string>

#include <gtest/gtest.h>

#include "support/FileText.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace Zephyrtiles::Testing {
namespace {

class CommonWordsTool : public ::testing::Test {
protected:
    void SetUp() override {
        Write("small", "time\nwater\nhouse\nthe\nzebra\nhome\nfriendly\nquiet\nDover\nant\n");
        Write("dictionary", "ANT\nHOME\nHOUSE\nQUIET\nTHE\nTIME\nWATER\nZEBRA\nFRIENDLY\n");
        Write("blocked", "# a comment\nQuiet\n");
    }
    void Write(const std::string& name, const std::string& text) const {
        WriteText(dir.path() / name, text);
    }
    CommandOutcome Run() const {
        const auto p = [this](const char* name) { return " " + (dir.path() / name).string(); };
        return RunCommand(std::string(ZEPHYRTILES_MAKE_COMMON_WORDS) + p("cntlist") + p("small") +
                          p("dictionary") + p("blocked") + p("out"));
    }
    TempDir dir;
};

// Counts are summed over every sense and part of speech; a word missing from either list, blocked,
// uncounted or too long is left out; ties go alphabetically.
TEST_F(CommonWordsTool, RanksTheKeptWordsBySummedSenseCounts) {
    Write("cntlist",
          "time%1:28:00:: 1 40\n"
          "time%2:31:00:: 2 30\n"
          "water%1:27:00:: 1 50\n"
          "house%1:06:00:: 1 20\n"
          "home%1:15:00:: 1 20\n"
          "the%1:10:00:: 1 0\n"
          "zebra%1:05:00:: 1 5\n"
          "friendly%3:00:01:: 1 90\n"
          "quiet%3:00:01:: 1 80\n"
          "dover%1:15:00:: 1 70\n"
          "ant_hill%1:17:00:: 1 60\n"
          "kiwi%1:05:00:: 1 60\n");
    const CommandOutcome run = Run();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadText(dir.path() / "out"), "TIME\nWATER\nHOME\nHOUSE\nZEBRA\n");
}

TEST_F(CommonWordsTool, ABadCountLineIsNamedWithItsFileAndLine) {
    Write("cntlist", "time%1:28:00:: 1 40\nwater 1 50\n");
    const CommandOutcome run = Run();
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "make_common_words: " + (dir.path() / "cntlist").string() +
                           ": line 2: expected \"sense_key sense_number tag_count\"\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out"));
}

}  // namespace
}  // namespace Zephyrtiles::Testing
