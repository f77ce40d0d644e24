#include "platform/storage/AtomicFileSet.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FileText.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Zephyrtiles::Testing::ReadText;
using Zephyrtiles::Testing::TempDir;
using Zephyrtiles::Testing::WriteText;

struct SetOnDisk {
    TempDir dir;
    std::vector<fs::path> files{dir.path() / "a/one.json", dir.path() / "b/two.json",
                                dir.path() / "b/three.json"};
    AtomicFileSet set{dir.path() / "set.commit"};

    std::vector<AtomicFileSet::File> Generation(const std::string& tag) const {
        std::vector<AtomicFileSet::File> out;
        for (const auto& path : files) out.push_back({path, tag + " " + path.filename().string()});
        return out;
    }
    // The tag that every file of the set carries, or nothing when they differ.
    std::optional<std::string> CommonTag() const {
        std::optional<std::string> tag;
        for (const auto& path : files) {
            const std::string text = ReadText(path);
            const std::string mine = text.substr(0, text.find(' '));
            if (tag && *tag != mine)
                return std::nullopt;
            tag = mine;
        }
        return tag;
    }
    bool Leftovers() const {
        for (const auto& path : files) {
            if (fs::exists(AtomicFileSet::StagedPath(path)))
                return true;
        }
        return fs::exists(set.commitRecord());
    }
};

TEST(AtomicFileSetTest, WriteReplacesTheWholeSetAndLeavesNothingBehind) {
    SetOnDisk disk;
    ASSERT_TRUE(disk.set.Write(disk.Generation("g1")));
    ASSERT_TRUE(disk.set.Write(disk.Generation("g2")));
    EXPECT_EQ(disk.CommonTag(), "g2");
    EXPECT_EQ(ReadText(disk.files[1]), "g2 two.json");
    EXPECT_FALSE(disk.Leftovers());
}

// The states a write can be cut off in, as Recover finds them on disk at the next start.
TEST(AtomicFileSetTest, RecoverFinishesACommittedSetAndDropsAnUncommittedOne) {
    struct Case {
        const char* when;
        int staged;      // how many of the new files were staged (from the first)
        bool committed;  // whether the commit record was written
        int placed;      // how many staged files were already moved into place
        const char* expected;
    };
    const Case cases[] = {
        {"while staging", 2, false, 0, "old"},
        {"after staging, before the commit", 3, false, 0, "old"},
        {"right after the commit", 3, true, 0, "new"},
        {"while moving into place", 3, true, 2, "new"},
        {"after moving, before the commit went", 3, true, 3, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        SetOnDisk disk;
        ASSERT_TRUE(disk.set.Write(disk.Generation("old")));
        const auto next = disk.Generation("new");
        for (int i = 0; i < c.staged; ++i)
            WriteText(AtomicFileSet::StagedPath(next[i].path), next[i].text);
        if (c.committed)
            WriteText(disk.set.commitRecord(), "one.json\n");
        for (int i = 0; i < c.placed; ++i)
            fs::rename(AtomicFileSet::StagedPath(next[i].path), next[i].path);

        ASSERT_TRUE(disk.set.Recover(disk.files));
        EXPECT_EQ(disk.CommonTag(), c.expected);
        EXPECT_FALSE(disk.Leftovers());
    }
}

TEST(AtomicFileSetTest, AFailedStagingKeepsTheOldSetAndReportsIt) {
    SetOnDisk disk;
    ASSERT_TRUE(disk.set.Write(disk.Generation("old")));
    // A folder where the third file's staged copy should go makes its write fail.
    fs::create_directories(AtomicFileSet::StagedPath(disk.files[2]));
    const FileResult result = disk.set.Write(disk.Generation("new"));
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("three.json.next"), std::string::npos) << result.error;
    EXPECT_EQ(disk.CommonTag(), "old");
    EXPECT_FALSE(fs::exists(AtomicFileSet::StagedPath(disk.files[0])));
    EXPECT_FALSE(fs::exists(disk.set.commitRecord()));
}

}  // namespace
}  // namespace Engine
