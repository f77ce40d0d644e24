/*
 * Tests whole-file writes that either replace the target completely or leave what was there, along
 * with the matching reads and the clean-up of abandoned temporaries. Each test works in its own
 * temporary folder and checks the folder's entries as well as the file's content, since a stray
 * temporary is a failure too. Failures are provoked through the shape of the tree, a file size
 * limit and a process that has ended, and the error must name the path and the system's reason.
 */
#include "platform/storage/AtomicFile.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FileText.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace Zephyrtiles::Testing;

// Lists one level only, in whatever order the system gives, so callers compare it where a single
// entry is expected.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(AtomicFileTest, WriteReplacesContentCreatesFoldersAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path target = dir.path() / "a" / "b" / "save.json";

    // Neither "a" nor "b" exists yet, so this first write must create both folders.
    ASSERT_TRUE(AtomicFile::Write(target, "first version, longer than the second")) << target;
    // Large enough to need several write() calls on most systems.
    const std::string second(3 * 1024 * 1024 + 7, 'x');
    const FileResult result = AtomicFile::Write(target, second);
    ASSERT_TRUE(result.ok) << result.error;

    EXPECT_EQ(ReadText(target), second);
    EXPECT_EQ(Entries(target.parent_path()), std::vector<std::string>{"save.json"});

    std::string read;
    ASSERT_TRUE(AtomicFile::Read(target, read));
    EXPECT_EQ(read, second);
}

TEST(AtomicFileTest, WriteEmptyTextGivesEmptyFile) {
    TempDir dir;
    const fs::path target = dir.path() / "empty";
    // Starting from a file with content shows that empty text really replaces it and is not
    // skipped as nothing to do.
    WriteText(target, "old");
    ASSERT_TRUE(AtomicFile::Write(target, ""));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
}

TEST(AtomicFileTest, FailedPlacementReportsPathAndLeavesNoTemporary) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& dir)> setUp;  // returns the target
        const char* errnoText;
        const char* keptFile;  // relative to the folder; must still read "kept"
    };
    // Root ignores permission bits, so the failures come from the shape of the tree instead.
    const std::vector<Case> cases = {
        {"target is a folder",
         [](const fs::path& dir) {
             fs::create_directory(dir / "save.json");
             // Gives the folder content whose survival can be checked after the failed write.
             WriteText(dir / "save.json" / "inside", "kept");
             return dir / "save.json";
         },
         "Is a directory", "save.json/inside"},
        {"parent is a regular file",
         [](const fs::path& dir) {
             WriteText(dir / "plain", "kept");
             // No folder can be made or file opened below a regular file, so the write fails
             // before there is anything to rename.
             return dir / "plain" / "save.json";
         },
         "Not a directory", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path target = c.setUp(dir.path());

        const FileResult result = AtomicFile::Write(target, "new");

        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.errnoText), std::string::npos) << result.error;
        EXPECT_EQ(ReadText(dir.path() / c.keptFile), "kept");
        // The first component is the one entry setUp made at the top: "save.json/inside" gives
        // "save.json". A temporary left beside it would add a second name.
        const fs::path top = *fs::path(c.keptFile).begin();
        EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{top.string()});
    }
}

// A file size limit makes write() itself fail (EFBIG) part way through, which is the case a
// full disk gives: the old file must survive whole.
TEST(AtomicFileTest, FailedWriteKeepsOldFileWhole) {
    TempDir dir;
    const fs::path target = dir.path() / "prefs.json";
    const std::string old = "{\"ints\":{\"Level\":7}}";
    WriteText(target, old);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Lowers the soft limit only. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards without privileges.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process; when it is ignored, write() returns EFBIG instead and
    // the code under test gets to handle it.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The 64 KiB text passes the 4096-byte limit. No assertion stands between setting the limit
    // and restoring it, because an early return would leave the limit on for later tests.
    const FileResult result = AtomicFile::Write(target, std::string(64 * 1024, 'y'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("File too large"), std::string::npos) << result.error;
    EXPECT_EQ(ReadText(target), old);
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFileTest, ReadOfMissingFileNamesIt) {
    TempDir dir;
    const fs::path missing = dir.path() / "nothing.json";
    std::string text = "stale";
    const FileResult result = AtomicFile::Read(missing, text);
    EXPECT_FALSE(result.ok);
    // The stale text must be gone: a failed read empties the output, so a caller cannot mistake
    // old content for the file's.
    EXPECT_TRUE(text.empty());
    EXPECT_NE(result.error.find(missing.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("No such file"), std::string::npos) << result.error;
}

TEST(AtomicFileTest, ReadStartReadsAtMostTheBytesAskedFor) {
    TempDir dir;
    const fs::path file = dir.path() / "font.ttf";
    // Longer than one read's buffer, so that the limit falls in a later read.
    const std::string content = std::string(70 * 1024, 'a') + "tail";
    WriteText(file, content);
    // The limits cover nothing, a short start, a cut inside "tail" (71682 bytes, ending in "ta"),
    // the exact size, and one byte more than there is, which gives the whole file without an
    // error.
    for (std::size_t most : {std::size_t{0}, std::size_t{4}, std::size_t{70 * 1024 + 2},
                             content.size(), content.size() + 1}) {
        SCOPED_TRACE(most);
        std::string text = "stale";
        ASSERT_TRUE(AtomicFile::ReadStart(file, most, text));
        EXPECT_EQ(text, content.substr(0, most));
    }
    std::string text;
    const FileResult missing = AtomicFile::ReadStart(dir.path() / "none", 4, text);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;
}

// Writes cut short by a kill leave "<name>.tmp.<pid>.<n>" behind; a start removes those whose
// writer is gone, and keeps every other file.
TEST(AtomicFileTest, LeftoverTemporariesOfDeadWritersAreRemoved) {
    TempDir dir;
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    // The child leaves through _exit so that it runs none of the test program's exit handlers and
    // flushes none of its buffers a second time.
    if (dead == 0)
        _exit(0);
    // Until it is reaped, the ended child remains as a zombie whose pid still exists; waiting
    // makes it a pid with no process.
    waitpid(dead, nullptr, 0);
    const std::string deadPid = std::to_string(dead);
    const std::string livePid = std::to_string(getppid());  // a running process, not this one
    const fs::path nested = dir.path() / "Assets/Zephyrtiles/Levels";
    // The third name carries this process's own pid and must go too, so a sweep belongs before
    // this process starts writing.
    const std::vector<fs::path> leftovers = {
        dir.path() / ("prefs.json.tmp." + deadPid + ".0"),
        nested / ("DataManager.json.tmp." + deadPid + ".12"),
        nested / ("DataManager.json.next.tmp." + std::to_string(getpid()) + ".3"),
    };
    // The last three do not fit the pattern: "notes.tmp.txt" has no numbers, "tmp.12" has one
    // where two are needed, and "tmp.x.1" has no numeric pid.
    const std::vector<fs::path> kept = {
        dir.path() / "prefs.json",
        nested / "DataManager.json",
        nested / ("DataManager.json.tmp." + livePid + ".1"),  // its writer may still rename it
        nested / "notes.tmp.txt",
        nested / "DataManager.json.tmp.12",
        nested / "DataManager.json.tmp.x.1",
    };
    for (const auto& path : leftovers) WriteText(path, "{");
    for (const auto& path : kept) WriteText(path, "{}");

    // One leftover lies at the top and two lie three folders down, so a count of 3 also shows that
    // the sweep descends.
    EXPECT_EQ(AtomicFile::RemoveLeftovers(dir.path()), 3);
    for (const auto& path : leftovers) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    // A folder that does not exist, as before a first save, counts as having nothing to remove.
    EXPECT_EQ(AtomicFile::RemoveLeftovers(dir.path() / "no such folder"), 0);
}

}  // namespace
}  // namespace Engine
