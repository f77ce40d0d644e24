// The program as a user starts it: what its command line refuses, and window mode where no
// display answers.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/AssetCopy.h"
#include "support/FileText.h"
#include "support/TempDir.h"

extern char** environ;

namespace Zephyrtiles::Testing {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // -1: still running at the time limit, and killed
    std::string errors;
};

// Runs the game program with these arguments and its input from `input`, in this process's
// environment less the variables named in `unset` and plus the NAME=VALUE pairs in `set`.
Outcome RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& unset,
                   const std::vector<std::string>& set, const std::string& input = "") {
    TempDir dir;
    const std::string in = (dir.path() / "in").string();
    const std::string err = (dir.path() / "err").string();
    WriteText(in, input);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool dropped = false;
        for (const std::string& u : unset) dropped = dropped || name == u;
        for (const std::string& s : set) dropped = dropped || s.substr(0, s.find('=')) == name;
        if (!dropped)
            env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    std::vector<std::string> all = {ZEPHYRTILES_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0)
        return outcome;
    // A run that does not stop by itself is the fault: 20 s leave room for a sanitizer build.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            outcome.errors = ReadText(err);
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.errors = ReadText(err);
    return outcome;
}

// A display number that no X server serves on this machine.
std::string DeadDisplay() {
    for (int n = 99; n < 200; ++n) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (!fs::exists(socket) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
    }
    return ":199";
}

class CommandLineTest : public ::testing::Test {
protected:
    TempDir data;
    std::vector<std::string> Game(std::vector<std::string> more) const {
        std::vector<std::string> args = {"--data-dir", data.path().string(), "--assets",
                                         FixtureAssetDir().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
};

// SDL falls back to drawing off-screen where no display answers; the program must say so and
// stop, not play on unseen.
TEST_F(CommandLineTest, WindowModeWithoutADisplayStopsAndPointsAtHeadless) {
    const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    // SDL's tries of X11 and Wayland leave memory in those libraries, which it unloads before a
    // sanitizer build's leak check could name them; the same refusal is checked for leaks in
    // the backend's own tests.
    const std::string noLeakCheck = "ASAN_OPTIONS=detect_leaks=0";
    struct Case {
        const char* name;
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {"no DISPLAY", {noLeakCheck}},
        {"a DISPLAY nobody serves", {"DISPLAY=" + DeadDisplay(), noLeakCheck}},
        {"SDL told to draw off-screen", {"SDL_VIDEODRIVER=offscreen", noLeakCheck}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunProgram(Game({}), noDisplay, c.set);
        EXPECT_EQ(run.status, 2) << (run.status == -1 ? "still running after 20 s" : "");
        EXPECT_NE(run.errors.find("zephyrtiles: cannot open a window to play in"),
                  std::string::npos)
            << run.errors;
        EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
    }
}

// Each of these is refused with exit status 2 and one line saying why, the argument quoted
// short enough to read.
TEST_F(CommandLineTest, BadArgumentsAreRefusedWithAShortMessage) {
    // One argument can be at most 128 KiB (Linux's MAX_ARG_STRLEN); a script line has no limit.
    const std::string huge(100000, 'x');
    const std::string hugeWord(1 << 20, 'k');
    struct Case {
        std::vector<std::string> args;
        std::string script;  // on standard input
        std::string message;
    };
    const Case cases[] = {
        {{"--headless", "--script", FixtureAssetDir().string()}, "", "is a folder"},
        {{"--headless", "--script", "-"}, "wait 0x10\n", "<stdin>:1: wait: expected"},
        {{"--headless", "--seed", " 16"}, "", "--seed: expects a whole number"},
        {{"--headless", "--size", "540x 960"}, "", "--size: expects WIDTHxHEIGHT"},
        {{"--headless", "--today", "2026-02-30"}, "", "--today: expects a day as YYYY-MM-DD"},
        {{"--headless", "--today", "26.12.2026"}, "", "got '26.12.2026'"},
        {{"--" + huge}, "", "unknown option '--xxx"},
        {{"--headless", "--seed", huge}, "", "... (100000 bytes)"},
        {{"--headless", "--script", "-"}, "key " + hugeWord + "\n", "... (1048576 bytes)"},
        {{"--headless", "--script", "-"}, "tap-object " + hugeWord + "\n", "... (1048576 bytes)"},
        {{"--headless", "--script", "-"}, "press " + hugeWord + "\n", "... (1048576 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back().substr(0, 40) + " / " + c.script);
        const Outcome run = RunProgram(Game(c.args), {}, {}, c.script);
        EXPECT_EQ(run.status, 2) << run.errors.substr(0, 300);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors.substr(0, 300);
        EXPECT_LT(run.errors.size(), 1000u) << "the argument is cut, not echoed whole";
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
