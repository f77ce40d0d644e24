// The real program killed (SIGKILL) at random moments while it plays, then started again: the
// restart must find exactly what an uninterrupted run had on disk after the last command the
// killed run finished, or after the command it was killed in (a save that was committed but not
// yet reported). Anything else is a mix of two saves, an older save, or lost progress.
//
// How the test knows what the killed run saved, without any hook in the game: the playing script
// gets a `state` command after each of its commands, and the program flushes each state line as
// its command ends, so the lines a killed run wrote tell how many commands it finished. One
// uninterrupted run, driven command by command through a pipe, records the data folder after
// every command (no command of the script holds more than one save), and each folder it saw is
// started once to learn what a restart on it shows. A killed run's state lines must be the
// uninterrupted run's, or the two did not play the same game.
//
// Half the kills fall anywhere in the run; the other half fall within a saving command, since on
// a fast disk a save is a short part of the run. 200 kills in the normal build; 30 under the
// sanitizers, whose runs are several times slower. ZEPHYRTILES_KILLS sets another number.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/AssetCopy.h"
#include "support/FileText.h"
#include "support/TempDir.h"

extern char** environ;

namespace Zephyrtiles::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultKills = 30;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kDefaultKills = 30;
#else
constexpr int kDefaultKills = 200;
#endif
#else
constexpr int kDefaultKills = 200;
#endif

// Rounds run side by side: a run spends most of its time waiting for the disk.
constexpr int kWorkers = 4;
constexpr unsigned kPlanSeed = 20240607;
const char* const kRestartScript = "wait 1\nstate\nquit\n";

int Kills() {
    const char* text = std::getenv("ZEPHYRTILES_KILLS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : kDefaultKills;
}

// The data folder every run starts on: the second level's index stored, nothing saved yet.
void PrepareDataFolder(const fs::path& dir) {
    WriteText(dir / "prefs.json", R"({"ints": {"level": 1}})");
}

// What a write cut short leaves: staged files, a commit record, a temporary.
bool IsLeftover(const std::string& name) {
    return name.find(".next") != std::string::npos || name.find(".commit") != std::string::npos ||
           name.find(".tmp.") != std::string::npos || name.find(".corrupt") != std::string::npos;
}

std::vector<std::string> ProgramArguments(const fs::path& script, const fs::path& data) {
    return {
        ZEPHYRTILES_PROGRAM, "--headless", "--script", script.string(), "--data-dir",
        data.string(),       "--seed",     "7",        "--assets",      FixtureAssetDir().string()};
}

// The game program started with its output on a pipe, its errors in a file and its input on a
// pipe (when driven command by command) or empty.
class Program {
public:
    Program(const std::vector<std::string>& args, bool pipeInput, const fs::path& errors) {
        int out[2] = {-1, -1};
        int in[2] = {-1, -1};
        if (::pipe2(out, O_CLOEXEC) != 0 || (pipeInput && ::pipe2(in, O_CLOEXEC) != 0))
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipeInput)
            posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        else
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const std::string errorFile = errors.string();
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        _out = out[0];
        if (pipeInput) {
            ::close(in[0]);
            _in = in[1];
        }
    }
    ~Program() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        CloseInput();
        if (_out >= 0)
            ::close(_out);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return _pid > 0; }

    // Takes what the program wrote within the timeout (none: wait as long as it takes); false
    // once its output has ended.
    bool Read(std::optional<Clock::duration> timeout) {
        pollfd ready{_out, POLLIN, 0};
        timespec span{};
        if (timeout) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::max(*timeout, Clock::duration::zero()))
                                .count();
            span.tv_sec = static_cast<time_t>(ns / 1000000000);
            span.tv_nsec = static_cast<long>(ns % 1000000000);
        }
        const int got = ::ppoll(&ready, 1, timeout ? &span : nullptr, nullptr);
        if (got < 0)
            return errno == EINTR;
        if (got == 0)
            return true;
        char buffer[65536];
        const ssize_t n = ::read(_out, buffer, sizeof buffer);
        if (n < 0)
            return errno == EINTR;
        if (n == 0)
            return false;
        _output.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    void ReadToEnd() {
        while (Read(std::nullopt)) {
        }
    }
    // The state lines it finished writing.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (std::size_t from = 0, end; (end = _output.find('\n', from)) != std::string::npos;
             from = end + 1)
            lines.push_back(_output.substr(from, end - from));
        return lines;
    }
    std::size_t LineCount() const {
        return static_cast<std::size_t>(std::count(_output.begin(), _output.end(), '\n'));
    }

    bool Send(const std::string& text) {
        return ::write(_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    void CloseInput() {
        if (_in >= 0)
            ::close(_in);
        _in = -1;
    }
    void Kill() { ::kill(_pid, SIGKILL); }
    // The wait status, once it has ended.
    int Wait() {
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    int _in = -1;
    std::string _output;
};

// What a start on a data folder shows: its state line once the game scene is up, and the folder
// after it (the restart finishes or drops a save cut short).
struct Restarted {
    std::string state;
    Folder files;
    std::string problem;

    bool operator==(const Restarted& other) const {
        return state == other.state && files == other.files;
    }
};

Restarted RestartOn(const fs::path& data, const fs::path& script, const fs::path& errors) {
    Restarted seen;
    Program program(ProgramArguments(script, data), false, errors);
    if (!program.started()) {
        seen.problem = "the restart did not start";
        return seen;
    }
    program.ReadToEnd();
    const int status = program.Wait();
    const std::vector<std::string> lines = program.Lines();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lines.size() != 1)
        seen.problem = "the restart ended with status " + std::to_string(status) + " and " +
                       std::to_string(lines.size()) + " state lines";
    if (const std::string said = ReadText(errors); !said.empty())
        seen.problem += " the restart said: " + said;
    if (!lines.empty())
        seen.state = lines[0];
    seen.files = ReadFolder(data);
    return seen;
}

// Names what differs between two restarts: files, and the state's keys.
std::string Differences(const Restarted& seen, const Restarted& expected) {
    std::string out;
    std::map<std::string, int> names;
    for (const auto& [name, text] : seen.files) names[name] |= 1;
    for (const auto& [name, text] : expected.files) names[name] |= 2;
    for (const auto& [name, in] : names) {
        if (in != 3 || seen.files.at(name) != expected.files.at(name))
            out += " " + name;
    }
    const json a = json::parse(seen.state, nullptr, false);
    const json b = json::parse(expected.state, nullptr, false);
    auto brief = [](const json& value) { return value.dump().substr(0, 60); };
    if (a.is_object() && b.is_object()) {
        for (const auto& [key, value] : b.items()) {
            if (!a.contains(key) || a[key] != value)
                out += " state." + key + "=" + (a.contains(key) ? brief(a[key]) : "none") +
                       " (expected " + brief(value) + ")";
        }
    } else if (seen.state != expected.state) {
        out += " state";
    }
    return out;
}

// The uninterrupted run, command by command.
struct Record {
    std::vector<std::string> commands;
    std::vector<std::string> lines;    // the state after each command
    std::vector<double> seconds;       // how long each command took
    std::vector<std::size_t> folders;  // after i commands (and, last, after the program ended):
                                       // which of `restarts` a start on that folder shows
    std::vector<Restarted> restarts;
    std::vector<std::size_t> saving;  // the commands that changed the folder
    double runSeconds = 0;            // all commands
};

struct Round {
    std::string failure;
    bool killedInSave = false;     // a staged file, commit record or temporary was left
    bool killedCommitted = false;  // the commit record was left: the restart finishes the save
    bool finishedFirst = false;    // the run ended before its kill came (it ran faster)
};

class KilledWhilePlayingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string text =
            ReadText(fs::path(ZEPHYRTILES_FIXTURE_DIR) / "scripts/play-two-levels.txt");
        std::string withStates;
        for (std::size_t from = 0, end; from < text.size(); from = end + 1) {
            end = std::min(text.find('\n', from), text.size());
            const std::string line = text.substr(from, end - from);
            if (line.empty() || line[0] == '#')
                continue;
            record.commands.push_back(line);
            withStates += line + "\nstate\n";
        }
        script = dir.path() / "play.txt";
        restartScript = dir.path() / "restart.txt";
        WriteText(script, withStates);
        WriteText(restartScript, kRestartScript);
    }

    // Drives one uninterrupted run through a pipe, keeping the folder after every command.
    void RecordUninterruptedRun() {
        const fs::path data = dir.path() / "record";
        PrepareDataFolder(data);
        std::vector<Folder> folders{ReadFolder(data)};
        {
            Program program(ProgramArguments("-", data), true, dir.path() / "record.err");
            ASSERT_TRUE(program.started());
            for (const std::string& command : record.commands) {
                const auto start = Clock::now();
                ASSERT_TRUE(program.Send(command + "\nstate\n"));
                const std::size_t before = program.LineCount();
                while (program.LineCount() == before) ASSERT_TRUE(program.Read(std::nullopt));
                record.seconds.push_back(
                    std::chrono::duration<double>(Clock::now() - start).count());
                folders.push_back(ReadFolder(data));
            }
            program.CloseInput();
            program.ReadToEnd();
            const int status = program.Wait();
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << status << ": " << ReadText(dir.path() / "record.err");
            record.lines = program.Lines();
            folders.push_back(ReadFolder(data));
        }
        ASSERT_EQ(record.lines.size(), record.commands.size());

        std::vector<std::size_t> distinct;
        for (std::size_t i = 0; i < folders.size(); ++i) {
            if (i > 0 && folders[i] != folders[i - 1] && i <= record.commands.size())
                record.saving.push_back(i - 1);
            std::size_t same = 0;
            while (same < distinct.size() && folders[distinct[same]] != folders[i]) ++same;
            if (same == distinct.size()) {
                distinct.push_back(i);
                const fs::path copy = dir.path() / ("folder" + std::to_string(i));
                for (const auto& [name, text] : folders[i]) WriteText(copy / name, text);
                record.restarts.push_back(RestartOn(copy, restartScript, dir.path() / "r.err"));
                ASSERT_EQ(record.restarts.back().problem, "") << "on the folder after " << i;
            }
            record.folders.push_back(same);
        }

        for (const double seconds : record.seconds) record.runSeconds += seconds;
    }

    Round KillOnce(int round) const {
        Round result;
        std::mt19937 random(kPlanSeed + static_cast<unsigned>(round));
        // A moment is a command and a time into it, measured from the moment the run has finished
        // the commands before it, so that it falls where it was meant to however fast this run
        // goes. Even rounds: anywhere in the run, each command as likely as the time it took.
        // Odd rounds: within one of the saving commands.
        std::size_t trigger = 0;
        double delay = 0;
        if (round % 2 == 0) {
            double at = std::uniform_real_distribution<double>(0.0, record.runSeconds)(random);
            while (trigger + 1 < record.seconds.size() && at >= record.seconds[trigger])
                at -= record.seconds[trigger++];
            delay = at;
        } else {
            trigger = record.saving[std::uniform_int_distribution<std::size_t>(
                0, record.saving.size() - 1)(random)];
            // Every other one evenly over the scales of time from 20 microseconds to the
            // command's end: where the disk is fast a whole save takes microseconds.
            const double end = 1.25 * record.seconds[trigger];
            delay = round % 4 == 1 ? std::uniform_real_distribution<double>(0.0, end)(random)
                                   : std::exp(std::uniform_real_distribution<double>(
                                         std::log(2e-5), std::log(end))(random));
        }
        const std::string plan = std::to_string(delay) + " s into command " +
                                 std::to_string(trigger + 1) + " (" + record.commands[trigger] +
                                 ")";

        TempDir where;
        const fs::path data = where.path() / "data";
        PrepareDataFolder(data);
        std::size_t finished = 0;
        {
            Program program(ProgramArguments(script, data), false, where.path() / "run.err");
            if (!program.started()) {
                result.failure = "the run did not start";
                return result;
            }
            std::optional<Clock::time_point> deadline;
            const auto span =
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay));
            while (true) {
                if (!deadline && program.LineCount() >= trigger)
                    deadline = Clock::now() + span;
                if (deadline && Clock::now() >= *deadline) {
                    program.Kill();
                    break;
                }
                if (!program.Read(deadline ? std::optional(*deadline - Clock::now())
                                           : std::nullopt)) {
                    result.finishedFirst = true;
                    break;
                }
            }
            program.ReadToEnd();
            const int status = program.Wait();
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!killed && !ended)
                result.failure = "the run ended with status " + std::to_string(status) + "; ";
            if (const std::string said = ReadText(where.path() / "run.err"); !said.empty())
                result.failure += "the run said: " + said;

            const std::vector<std::string> lines = program.Lines();
            finished = lines.size();
            for (std::size_t i = 0; i < finished; ++i) {
                if (i >= record.lines.size() || lines[i] != record.lines[i]) {
                    result.failure +=
                        "the run went another way at command " + std::to_string(i + 1) + "; ";
                    break;
                }
            }
        }
        for (const auto& [name, text] : ReadFolder(data)) {
            result.killedInSave |= IsLeftover(name);
            result.killedCommitted |= name.find(".commit") != std::string::npos;
        }

        const Restarted seen = RestartOn(data, restartScript, where.path() / "restart.err");
        result.failure += seen.problem;
        for (const auto& [name, text] : seen.files) {
            if (IsLeftover(name))
                result.failure += " left after the restart: " + name + ";";
        }
        // After `finished` commands, or after the one it was killed in.
        const Restarted& last = record.restarts[record.folders[finished]];
        const Restarted& next =
            record.restarts[record.folders[std::min(finished + 1, record.folders.size() - 1)]];
        if (!(seen == last) && !(seen == next)) {
            result.failure += " after " + std::to_string(finished) +
                              " commands the restart shows neither that save (differs in:" +
                              Differences(seen, last) +
                              ") nor the next (differs in:" + Differences(seen, next) + ")";
        }
        if (!result.failure.empty())
            result.failure = "kill " + std::to_string(round) + ", " + plan + ": " + result.failure;
        return result;
    }

    TempDir dir;
    fs::path script;
    fs::path restartScript;
    Record record;
};

TEST_F(KilledWhilePlayingTest, EveryKillRestartsOnTheLastCompletedSave) {
    const auto start = Clock::now();
    ASSERT_NO_FATAL_FAILURE(RecordUninterruptedRun());
    // Two pauses, a win, next, a pause, restart, a win, next and a last pause: each saves.
    ASSERT_EQ(record.saving.size(), 9u);

    const int kills = Kills();
    std::vector<Round> rounds(static_cast<std::size_t>(kills));
    std::atomic<int> nextRound{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&] {
            for (int r; (r = nextRound++) < kills;)
                rounds[static_cast<std::size_t>(r)] = KillOnce(r);
        });
    }
    for (std::thread& worker : workers) worker.join();

    int inSave = 0;
    int committed = 0;
    int finishedFirst = 0;
    for (const Round& round : rounds) {
        EXPECT_EQ(round.failure, "");
        inSave += round.killedInSave;
        committed += round.killedCommitted;
        finishedFirst += round.finishedFirst;
    }
    std::printf(
        "%d kills: %d inside a save (%d after its commit), %d after the run ended; "
        "its commands take %.3f s, the test %.1f s\n",
        kills, inSave, committed, finishedFirst, record.runSeconds,
        std::chrono::duration<double>(Clock::now() - start).count());
    // Unless saves take next to no time here (a folder in memory), some kills must land in one.
    double slowestSave = 0;
    for (const std::size_t command : record.saving)
        slowestSave = std::max(slowestSave, record.seconds[command]);
    if (slowestSave > 0.005) {
        EXPECT_GT(inSave, 0) << "no kill fell inside a save";
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
