#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonFile.h"
#include "support/TempDir.h"

namespace Zephyrtiles::Testing {
namespace {

// A process killed at any moment while it saves leaves a file that the next start can read: the
// old content or the new, never a short one.
TEST(KilledWhileSavingTest, EveryKillLeavesAReadableSaveFile) {
    TempDir dir;
    std::filesystem::path file = dir.path() / "Assets/Zephyrtiles/Levels/DataManager.json";
    ASSERT_TRUE(Engine::AtomicFile::Write(file, "[]"));
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Large records so that a kill can land in the middle of a write.
            for (int i = 0;; ++i) {
                nlohmann::json levels = nlohmann::json::array();
                for (int level = 0; level < 400; ++level) {
                    levels.push_back({{"LevelIndex", level + 1},
                                      {"CompletedCount", i},
                                      {"LevelWords", {{{"Word", "ZEPHYR"}}}}});
                }
                Engine::JsonFile::Write(file, levels);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 2));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        Engine::JsonFile::ReadResult read = Engine::JsonFile::Read(file);
        ASSERT_EQ(read.status, Engine::JsonFile::Status::Ok)
            << "round " << round << ": " << read.error;
        EXPECT_TRUE(read.value.is_array());
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
