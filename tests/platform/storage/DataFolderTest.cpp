/*
 * Checks which folder is picked for the game's data and when that folder comes into being on disk.
 * Resolve is run against a table of sources, with the environment rewritten for each row and put
 * back afterwards. Set and Path are then checked together: the one only records a choice, the
 * other creates the folder and returns it.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets, for nullptr) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv or unsetenv runs.
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An unset variable and one set to an empty value are different states, so the optional
        // decides between restoring and unsetting.
        if (_old) {
            ::setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }
    // A copy would restore the variable a second time, at a moment nobody chose.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, ResolveTakesTheFirstSetSource) {
    struct Case {
        const char* name;
        std::optional<std::string> commandLine;
        const char* dataDir;  // $ZEPHYRTILES_DATA_DIR; nullptr: unset
        const char* xdg;      // $XDG_DATA_HOME
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"command line wins", "/cli", "/env", "/xdg", "/cli"},
        {"then the variable", std::nullopt, "/env", "/xdg", "/env"},
        {"empty command line is unset", "", "/env", "/xdg", "/env"},
        {"then XDG", std::nullopt, nullptr, "/xdg", "/xdg/zephyrtiles"},
        {"empty variable is unset", std::nullopt, "", "/xdg", "/xdg/zephyrtiles"},
        {"then home", std::nullopt, nullptr, nullptr, "/home/player/.local/share/zephyrtiles"},
        {"empty XDG is unset", std::nullopt, nullptr, "", "/home/player/.local/share/zephyrtiles"},
        {"relative XDG is ignored", std::nullopt, nullptr, "rel",
         "/home/player/.local/share/zephyrtiles"},
    };
    // HOME stays fixed for the whole table as the last fallback, while the two variables below are
    // set anew for each row and restored at the end of each pass.
    const ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv dataDir("ZEPHYRTILES_DATA_DIR", c.dataDir);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::Resolve(c.commandLine), c.expected);
    }
}

TEST(DataFolderTest, PathCreatesTheFolderSetLast) {
    Zephyrtiles::Testing::TempDir dir;
    DataFolder::Set(dir.path() / "first");
    DataFolder::Set(dir.path() / "data" / "nested");
    // Set must not touch the disk; the folder appears with the call to Path below, missing parents
    // included.
    EXPECT_FALSE(fs::exists(dir.path() / "data"));

    EXPECT_EQ(DataFolder::Path(), dir.path() / "data" / "nested");
    EXPECT_TRUE(fs::is_directory(dir.path() / "data" / "nested"));
    EXPECT_FALSE(fs::exists(dir.path() / "first"));
}

}  // namespace
}  // namespace Engine
