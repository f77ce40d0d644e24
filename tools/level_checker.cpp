// Plays every shipped level (or a range) for a number of seeds with the move planner choosing
// the moves and taps carrying them out, in-process and headless, and tells how each level went:
// wins out of seeds, median taps, deals and hammer uses, the seeds that failed. No deal or
// hammer use is bought; locks may be opened with the currency the game holds.
//
// The game keeps its managers in per-process singletons, so the runs go to worker processes
// (one per core unless --jobs says otherwise) that share a job counter and report a line each.
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/RecordJson.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/storage/AtomicFile.h"
#include "scenes/AssetFolder.h"
#include "scenes/GameAssetLoader.h"
#include "scenes/GameSession.h"
#include "solver/AutoPlayer.h"
#include "solver/LevelGenerator.h"
#include "solver/LevelRules.h"

namespace {

using Zephyrtiles::AutoPlayer;

// Goes to stdout with exit status 0 for --help, and to stderr after the error for bad arguments.
// The defaults it quotes, 20 seeds and a share of 0.95, are set separately in Arguments, so a
// change there has to be repeated here.
constexpr const char* kUsage =
    "usage: level_checker [--levels A-B | --generated A-B] [--seeds N] [--min-win F]\n"
    "                     [--jobs N] [--json] [--assets DIR] [--trace L:S]\n"
    "  --levels A-B  the levels to play, 1-based and inclusive (A alone: one level); all by\n"
    "                default\n"
    "  --generated A-B  the generator's levels A to B instead (as the game makes them past\n"
    "                the authored ones); --trace then plays a generated level\n"
    "  --seeds N     seeds 1 to N for each level (default 20)\n"
    "  --min-win F   exit status 1 when a level wins fewer than this share of its seeds\n"
    "                (0 to 1, default 0.95)\n"
    "  --jobs N      worker processes (default: one per core)\n"
    "  --json        the report as JSON instead of a table\n"
    "  --assets DIR  the game's assets (default: those beside the program)\n"
    "  --trace L:S   plays level L with seed S alone and prints each move with what the\n"
    "                player saw before it\n"
    "Medians are over every seed played. Exit status: 0 all levels pass, 1 a level fails,\n"
    "2 bad arguments or a game that cannot start.\n";

// Zero stands for "not given" in lastLevel, jobs and traceLevel. main turns the first into the
// number of levels and the second into the core count. That works because the readers of these
// flags accept nothing below 1.
struct Arguments {
    int firstLevel = 1;  // 1-based; 0 for "to the last level"
    int lastLevel = 0;
    int seeds = 20;
    double minWin = 0.95;
    int jobs = 0;
    bool json = false;
    std::optional<std::string> assetFlag;  // --assets; else the ones beside the program
    // main fills this in after parsing, and with --generated it points at the temporary folder
    // instead of the real one.
    std::string assetDir;                  // the folder found from either
    int traceLevel = 0;                    // 0: no trace
    std::uint32_t traceSeed = 0;
    bool generated = false;    // --generated: firstLevel to lastLevel are the generator's
    bool levelsGiven = false;  // --levels
};

// Both bounds are inclusive. They also keep values small enough for the casts the callers make
// afterwards, to int or to a 32-bit seed.
bool ParseCount(const std::string& text, long low, long high, long& out) {
    return Engine::HeadlessDriver::ParseInt(text, out) && out >= low && out <= high;
}

// "7" gives levels 7 to 7 and "3-5" gives 3 to 5. "5-3" is refused by the last comparison, after
// the arguments have already been changed, so a false result must end the parsing, as it does in
// ParseArguments.
bool ParseLevels(const std::string& v, Arguments& a) {
    const auto dash = v.find('-');
    long first = 0;
    long last = 0;
    if (dash == std::string::npos) {
        if (!ParseCount(v, 1, 1000000, first))
            return false;
        last = first;
    } else if (!ParseCount(v.substr(0, dash), 1, 1000000, first) ||
               !ParseCount(v.substr(dash + 1), 1, 1000000, last)) {
        return false;
    }
    a.firstLevel = static_cast<int>(first);
    a.lastLevel = static_cast<int>(last);
    return last >= first;
}

// The whole text must be a number: strtod stops at the first character it cannot use, so "0.9x"
// leaves end short of the text's end. Empty text needs its own test, because there end already
// equals the text's end. A NaN fails both range comparisons.
bool ParseShare(const std::string& v, double& share) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older value would
    // make a good number look bad.
    errno = 0;
    share = std::strtod(v.c_str(), &end);
    return !v.empty() && end == v.c_str() + v.size() && errno == 0 && share >= 0.0 && share <= 1.0;
}

// A flag that takes a value: its reader, and what the message says it expects.
struct ValueFlag {
    const char* name;
    const char* expects;
    // Returns false to refuse the value. ParseArguments then builds the message from name, expects
    // and the value it was given.
    std::function<bool(const std::string&, Arguments&)> read;
};

const std::vector<ValueFlag>& ValueFlags() {
    static const std::vector<ValueFlag> flags = {
        {"--levels", "A-B with 1 <= A <= B (or one level A)",
         [](const std::string& v, Arguments& a) {
             // The assignment yields true, so the flag is marked as given only after the range has
             // been read, and the whole expression is still the reader's answer.
             return ParseLevels(v, a) && (a.levelsGiven = true);
         }},
        {"--generated", "A-B with 1 <= A <= B (or one level A)",
         [](const std::string& v, Arguments& a) {
             return ParseLevels(v, a) && (a.generated = true);
         }},
        {"--seeds", "a whole number from 1 to 100000",
         [](const std::string& v, Arguments& a) {
             long n = 0;
             // The comma makes the result true whatever number was stored; the assignment alone
             // would give an int to be tested.
             return ParseCount(v, 1, 100000, n) && (a.seeds = static_cast<int>(n), true);
         }},
        {"--jobs", "a whole number from 1 to 1024",
         [](const std::string& v, Arguments& a) {
             long n = 0;
             return ParseCount(v, 1, 1024, n) && (a.jobs = static_cast<int>(n), true);
         }},
        {"--min-win", "a share from 0 to 1",
         [](const std::string& v, Arguments& a) { return ParseShare(v, a.minWin); }},
        {"--trace", "LEVEL:SEED, both whole numbers from 1",
         [](const std::string& v, Arguments& a) {
             const auto colon = v.find(':');
             long level = 0;
             long seed = 0;
             // The seed may go up to 4294967295, the largest value of the 32-bit traceSeed it is
             // stored in.
             if (colon == std::string::npos || !ParseCount(v.substr(0, colon), 1, 1000000, level) ||
                 !ParseCount(v.substr(colon + 1), 1, 4294967295L, seed))
                 return false;
             a.traceLevel = static_cast<int>(level);
             a.traceSeed = static_cast<std::uint32_t>(seed);
             return true;
         }},
        {"--assets", "a folder",
         [](const std::string& v, Arguments& a) { return a.assetFlag = v, true; }},
    };
    return flags;
}

// Reads from left to right, so a repeated flag keeps its last value, and --help ends the program
// as soon as it is reached, before anything after it is checked.
bool ParseArguments(int argc, char** argv, Arguments& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--json") {
            a.json = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            std::cout << kUsage;
            std::exit(0);
        }
        const auto& flags = ValueFlags();
        const auto known = std::find_if(flags.begin(), flags.end(),
                                        [&](const ValueFlag& f) { return flag == f.name; });
        if (known == flags.end()) {
            error = "unknown option '" + flag + "'";
            return false;
        }
        if (i + 1 >= argc) {
            error = flag + ": expects a value";
            return false;
        }
        // The next argument is taken as the value even when it looks like a flag, and ++i keeps
        // the loop from reading it a second time.
        const std::string value = argv[++i];
        if (!known->read(value, a)) {
            error = flag + ": expects " + known->expects + ", got '" + value + "'";
            return false;
        }
    }
    // Both flags write the same firstLevel and lastLevel, so the later one would silently replace
    // the range of the earlier one.
    if (a.levelsGiven && a.generated) {
        error = "--levels and --generated: give one of them";
        return false;
    }
    return true;
}

int CoreCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask counts the cores this process may run on, which can be fewer than the
    // machine has. The count of online cores is used only when the mask cannot be read, and its -1
    // on failure becomes 1.
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

// A run's position in the vector is its job number, the only thing a worker and the parent
// exchange to name it. The vector must therefore not be reordered or resized while workers are
// running.
struct Run {
    int level = 0;  // 1-based
    int seed = 0;
    bool done = false;
    AutoPlayer::Result result;
};

// One line a run: "<job> <won> <taps> <deals> <hammers> <locks> <moves> <stop>".
std::string ResultLine(int job, const AutoPlayer::Result& r) {
    std::ostringstream line;
    line << job << ' ' << r.won << ' ' << r.taps << ' ' << r.deals << ' ' << r.hammers << ' '
         << r.locks << ' ' << r.moves << ' ' << r.stop;
    std::string text = line.str();
    // The parent splits what it reads at line ends, so a line break inside the stop text would cut
    // the report in two. The real line end is added after this replacement.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text + "\n";
}

bool ReadResultLine(const std::string& line, int& job, AutoPlayer::Result& r) {
    std::istringstream in(line);
    if (!(in >> job >> r.won >> r.taps >> r.deals >> r.hammers >> r.locks >> r.moves))
        return false;
    std::getline(in >> std::ws, r.stop);
    return true;
}

// A write to a pipe may take only part of the text, so it goes on from the first unsent byte. A
// write interrupted by a signal is tried again; any other failure gives false.
bool WriteAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// A worker: takes the next job from the shared counter until none is left. A line "begin
// <job>" before each run lets the parent name the run a crash cut short.
[[noreturn]] void Work(std::atomic<int>& next, const std::vector<Run>& runs,
                       const std::string& assetDir, int fd) {
    for (;;) {
        // fetch_add hands each number to one worker only, without a lock. Every worker takes one
        // number past the end before it stops, so with 40 runs and 8 workers that all finish, the
        // counter ends at 48.
        const int job = next.fetch_add(1);
        if (job >= static_cast<int>(runs.size()))
            break;
        WriteAll(fd, "begin " + std::to_string(job) + "\n");
        AutoPlayer::Result result;
        std::string error;
        // Run counts levels from 1 while PlayLevel is given an index from 0.
        if (!AutoPlayer::PlayLevel(assetDir, runs[job].level - 1,
                                   static_cast<std::uint32_t>(runs[job].seed), result, error)) {
            // Drops whatever the failed start left in the result, so that only the reason is
            // reported. The worker then goes on to the next job.
            result = AutoPlayer::Result{};
            result.stop = "the game did not start: " + error;
        }
        if (!WriteAll(fd, ResultLine(job, result)))
            break;
    }
    ::close(fd);
    // _exit does not flush stdio buffers, so this is done first. The worker must end here and not
    // return: it is a fork of the parent, and returning would carry it on into RunAll's loop and
    // later destroy main's objects, among them the temporary asset folder the other workers are
    // still reading.
    std::fflush(nullptr);
    ::_exit(0);
}

// The parent's view of one worker process. fd is the read end of its pipe and becomes -1 once the
// pipe has ended; buffer keeps the start of a line whose end has not arrived yet.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;
    int current = -1;  // the job it has begun and not reported
};

// Runs every job on `jobs` workers, reporting progress on stderr. False when a worker could
// not be started.
bool RunAll(std::vector<Run>& runs, const std::string& assetDir, int jobs) {
    // The counter has to be in shared memory. fork gives each child its own copy of ordinary
    // memory, so every worker would count from 0 and play all the runs.
    auto* next = static_cast<std::atomic<int>*>(::mmap(nullptr, sizeof(std::atomic<int>),
                                                       PROT_READ | PROT_WRITE,
                                                       MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (next == MAP_FAILED) {
        std::cerr << "level_checker: cannot share the job counter: " << std::strerror(errno)
                  << "\n";
        return false;
    }
    new (next) std::atomic<int>(0);
    std::vector<Worker> workers;
    // Text still waiting in a stdio buffer would be copied into each child by fork and printed
    // again when the child flushes its buffers in Work.
    std::fflush(nullptr);
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            std::cerr << "level_checker: cannot make a pipe: " << std::strerror(errno) << "\n";
            return false;
        }
        pid_t pid = ::fork();
        if (pid < 0) {
            std::cerr << "level_checker: cannot start a worker: " << std::strerror(errno) << "\n";
            return false;
        }
        if (pid == 0) {
            ::close(fds[0]);
            // The child inherits the read ends of the workers started before it. It has no use for
            // them, and while it held one, that pipe would still have a reader after the parent
            // had closed its own end.
            for (const Worker& other : workers) ::close(other.fd);
            Work(*next, runs, assetDir, fds[1]);
        }
        ::close(fds[1]);
        // The parent's write end is closed by now, before the next fork, so the worker holds the
        // only one. That is what makes the pipe report its end when the worker exits or crashes;
        // with another copy open, the loop below would wait forever.
        workers.push_back(Worker{pid, fds[0], {}, -1});
    }

    const int total = static_cast<int>(runs.size());
    int finished = 0;
    int lastShown = -1;
    // Counts the pipes that have not ended yet; the loop runs until every worker has closed its
    // own, by finishing or by dying.
    std::size_t open = workers.size();
    while (open > 0) {
        std::vector<pollfd> polls;
        for (const Worker& worker : workers) {
            if (worker.fd >= 0)
                polls.push_back(pollfd{worker.fd, POLLIN, 0});
        }
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            std::cerr << "level_checker: poll: " << std::strerror(errno) << "\n";
            return false;
        }
        for (const pollfd& p : polls) {
            // A hang-up may come without data to read. It has to lead to the read below, which
            // returns 0 and closes the pipe; if it were skipped, poll would return at once again
            // and again.
            if ((p.revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            auto worker = std::find_if(workers.begin(), workers.end(),
                                       [&](const Worker& w) { return w.fd == p.fd; });
            char chunk[4096];
            ssize_t n = ::read(p.fd, chunk, sizeof(chunk));
            if (n < 0 && errno == EINTR)
                continue;
            // The pipe has ended or failed. A partial line left in the buffer is not used: the job
            // it belonged to is still in current and is dealt with after the loop.
            if (n <= 0) {
                ::close(worker->fd);
                worker->fd = -1;
                --open;
                continue;
            }
            worker->buffer.append(chunk, static_cast<std::size_t>(n));
            // One read may hold several lines or part of one. For "begin 4\n4 1 3" the first line
            // sets current to 4, and "4 1 3" stays in the buffer until the rest comes.
            for (auto end = worker->buffer.find('\n'); end != std::string::npos;
                 end = worker->buffer.find('\n')) {
                const std::string line = worker->buffer.substr(0, end);
                worker->buffer.erase(0, end + 1);
                if (line.rfind("begin ", 0) == 0) {
                    worker->current = std::atoi(line.c_str() + 6);
                    continue;
                }
                int job = -1;
                AutoPlayer::Result result;
                // The job number is used as an index into runs, so a line that does not read or
                // names a job outside the range is passed over.
                if (!ReadResultLine(line, job, result) || job < 0 || job >= total)
                    continue;
                runs[job].result = result;
                runs[job].done = true;
                worker->current = -1;
                ++finished;
                if (!result.won) {
                    std::cerr << "level_checker: level " << runs[job].level << " seed "
                              << runs[job].seed << " not won: " << result.stop << "\n";
                }
                // Progress in whole tenths, so that a long check does not print a line for every
                // run. With 40 runs it prints after the 1st, the 4th, the 8th and so on up to the
                // 40th.
                const int shown = finished * 10 / total;
                if (shown != lastShown || finished == total) {
                    lastShown = shown;
                    std::cerr << "level_checker: " << finished << "/" << total << " runs done\n";
                }
            }
        }
    }
    // All pipes have ended, so the workers are exiting or gone, and waiting for them in order
    // costs little. The wait also collects the exit status that explains a run cut short.
    for (Worker& worker : workers) {
        int status = 0;
        while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Still set only when the worker announced a job and its report never arrived whole. Such
        // a run is closed here with the signal or exit status as its reason, and so appears in the
        // report like any other.
        if (worker.current >= 0 && !runs[worker.current].done) {
            Run& run = runs[worker.current];
            run.done = true;
            run.result.stop = WIFSIGNALED(status) ? "the run crashed (signal " +
                                                        std::to_string(WTERMSIG(status)) + ")"
                                                  : "the run ended its worker (status " +
                                                        std::to_string(WEXITSTATUS(status)) + ")";
            std::cerr << "level_checker: level " << run.level << " seed " << run.seed << ": "
                      << run.result.stop << "\n";
        }
    }
    ::munmap(next, sizeof(std::atomic<int>));
    return true;
}

// Takes a copy because it sorts. With an even count it is the mean of the two middle values: 3, 9,
// 4, 6 sorts to 3, 4, 6, 9 and gives 5. Dividing by 2.0 keeps a half, so 4 and 7 give 5.5.
double Median(std::vector<int> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t m = values.size() / 2;
    return values.size() % 2 == 1 ? values[m] : (values[m - 1] + values[m]) / 2.0;
}

struct LevelRow {
    int level = 0;
    int wins = 0;
    int seeds = 0;
    double taps = 0;
    double deals = 0;
    double hammers = 0;
    // failed and reasons run in parallel: entry i of both is about the same run. Summarise adds to
    // them together and PrintJson pairs them by index.
    std::vector<int> failed;
    std::vector<std::string> reasons;
    bool passes = false;
};

std::vector<LevelRow> Summarise(const std::vector<Run>& runs, double minWin) {
    // The map puts the levels in ascending order, and each level's seeds keep their order in runs.
    // The pointers refer into runs, which must stay unchanged until the rows are made.
    std::map<int, std::vector<const Run*>> byLevel;
    for (const Run& run : runs) byLevel[run.level].push_back(&run);
    std::vector<LevelRow> rows;
    for (const auto& [level, levelRuns] : byLevel) {
        LevelRow row;
        row.level = level;
        std::vector<int> taps;
        std::vector<int> deals;
        std::vector<int> hammers;
        for (const Run* run : levelRuns) {
            ++row.seeds;
            taps.push_back(run->result.taps);
            deals.push_back(run->result.deals);
            hammers.push_back(run->result.hammers);
            if (run->result.won) {
                ++row.wins;
            } else {
                row.failed.push_back(run->seed);
                row.reasons.push_back(run->result.stop);
            }
        }
        row.taps = Median(taps);
        row.deals = Median(deals);
        row.hammers = Median(hammers);
        // The small allowance absorbs rounding in the product: 0.07 * 100 comes out slightly above
        // 7, and 7 wins of 100 must still meet a share of 0.07. With the defaults the bar is 19 of
        // 20, so 18 wins fail.
        row.passes = row.wins >= minWin * row.seeds - 1e-9;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Used for medians, which are whole or end in a half, so one decimal loses nothing: 12 prints as
// "12" and 12.5 as "12.5".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), value == static_cast<int>(value) ? "%.0f" : "%.1f", value);
    return text;
}

void PrintTable(const std::vector<LevelRow>& rows) {
    std::printf("%5s %9s %6s %6s %6s %8s  %s\n", "level", "wins", "win%", "taps", "deals",
                "hammers", "failed seeds");
    for (const LevelRow& row : rows) {
        std::string failed;
        for (int seed : row.failed) failed += (failed.empty() ? "" : " ") + std::to_string(seed);
        const std::string wins = std::to_string(row.wins) + "/" + std::to_string(row.seeds);
        // The division cannot be by zero, as a level gets a row only when it has at least one run.
        // The percentage is rounded for display while FAIL is decided on the exact count: 473 of
        // 500 prints 95% and still fails a share of 0.95, which needs 475.
        std::printf("%5d %9s %5.0f%% %6s %6s %8s  %s%s\n", row.level, wins.c_str(),
                    100.0 * row.wins / row.seeds, Number(row.taps).c_str(),
                    Number(row.deals).c_str(), Number(row.hammers).c_str(),
                    failed.empty() ? "-" : failed.c_str(), row.passes ? "" : "  FAIL");
    }
}

void PrintJson(const std::vector<LevelRow>& rows, const Arguments& a) {
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelRow& row : rows) {
        nlohmann::json failed = nlohmann::json::array();
        for (std::size_t i = 0; i < row.failed.size(); ++i)
            failed.push_back({{"seed", row.failed[i]}, {"reason", row.reasons[i]}});
        levels.push_back({{"level", row.level},
                          {"wins", row.wins},
                          {"seeds", row.seeds},
                          {"winRate", static_cast<double>(row.wins) / row.seeds},
                          {"medianTaps", row.taps},
                          {"medianDeals", row.deals},
                          {"medianHammers", row.hammers},
                          {"failedSeeds", failed},
                          {"passes", row.passes}});
    }
    std::cout << nlohmann::json{{"seeds", a.seeds}, {"minWin", a.minWin}, {"levels", levels}}.dump(
                     2)
              << "\n";
}

// A temporary asset folder for --generated: levels.json holds the authored levels before
// `first` and the generator's levels from there to `last` (level n at position n, so the game
// starts it as it starts level n); every other file is a link to the real one.
class GeneratedAssets {
public:
    // remove_all deletes the links themselves and does not follow them, so the real assets stay.
    // The folder goes when the object does, so the object must outlive every run that reads from
    // it.
    ~GeneratedAssets() {
        std::error_code ignored;
        if (!_dir.empty())
            std::filesystem::remove_all(_dir, ignored);
    }
    const std::filesystem::path& dir() const { return _dir; }

    bool Make(const std::filesystem::path& from, const Zephyrtiles::GameAssets& assets,
              const Zephyrtiles::SceneConfig& config, int first, int last, std::string& error) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zephyrtiles-generated-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, which is why it gets the string's own
        // buffer and why pattern is the folder's path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            error =
                "cannot create a temporary folder from " + pattern + ": " + std::strerror(errno);
            return false;
        }
        // Stored before anything is put into the folder, so the destructor also clears up when a
        // later step fails.
        _dir = pattern;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
            // The link targets are made absolute because a relative one would be looked up from
            // the temporary folder. levels.json gets no link, as it is written below.
            if (entry.path().filename() != "levels.json")
                std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                                _dir / entry.path().filename(), ec);
            if (ec)
                break;
        }
        // Also catches a source folder that could not be opened: the loop then has no entries and
        // ec holds the reason.
        if (ec) {
            error = "cannot link the assets of " + from.string() + " into " + _dir.string() + ": " +
                    ec.message();
            return false;
        }
        const auto generator = Zephyrtiles::LevelGenerator::For(assets, config);
        std::vector<Zephyrtiles::LevelDatas> levels;
        // Starts at 1 and not at `first`, so that level n ends up at index n - 1.
        for (int n = 1; n <= last; ++n) {
            // With 100 authored levels and a range of 121 to 130, levels 1 to 100 are the authored
            // ones and 101 to 130 are generated, since no authored level can fill the gap. A range
            // starting at 50 replaces the authored levels from 50 on.
            const bool authored = n < first && n <= static_cast<int>(assets.authoredLevels.size());
            levels.push_back(authored ? assets.authoredLevels[n - 1]
                                      : generator.Generate(n).LevelDatas);
        }
        nlohmann::json list = nlohmann::json::array();
        for (const auto& level : levels) list.push_back({{"LevelDatas", ToJson(level)}});
        if (const auto written = Engine::AtomicFile::Write(_dir / "levels.json", list.dump(1));
            !written) {
            error = written.error;
            return false;
        }
        return true;
    }

private:
    std::filesystem::path _dir;
};

// Loads the assets of dir with the checks and level rules of every start.
bool LoadChecked(const std::filesystem::path& dir, Zephyrtiles::GameAssets& assets,
                 Zephyrtiles::SceneConfig& config, std::string& error) {
    // The order matters: the configuration is read with the loaded assets, and the rules are
    // checked with both. The first step that fails ends the chain and leaves its message in error.
    return Zephyrtiles::GameAssetLoader::Load(dir, assets, error) &&
           Zephyrtiles::GameSession::ReadConfig(assets, (dir / "scene.json").string(), config,
                                                error) &&
           Zephyrtiles::LevelRules::Check(assets, config, dir, error);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments a;
    std::string error;
    if (!ParseArguments(argc, argv, a, error)) {
        std::cerr << "level_checker: " << error << "\n" << kUsage;
        return 2;
    }
    std::filesystem::path found;
    if (!Zephyrtiles::AssetFolder::Resolve(a.assetFlag, argv[0], found, error)) {
        std::cerr << "level_checker: " << error << "\n";
        return 2;
    }
    a.assetDir = found.string();
    Zephyrtiles::GameAssets assets;
    // The rules every start checks come first: a level that breaks one is not played.
    Zephyrtiles::SceneConfig config;
    if (!LoadChecked(found, assets, config, error)) {
        std::cerr << "level_checker: " << error << "\n";
        return 2;
    }
    // Declared outside the branch so that the temporary folder lasts until main returns, after the
    // last run. Without --generated it stays empty and its destructor does nothing.
    GeneratedAssets generated;
    // The folder reaches as far as the traced level too: --generated 5-6 --trace 9:1 makes levels
    // 1 to 9. Loading it again replaces the earlier checks with ones on the levels that will be
    // played.
    if (a.generated) {
        // The generated levels meet the same rules before they are played.
        if (!generated.Make(found, assets, config, a.firstLevel,
                            std::max(a.lastLevel, a.traceLevel), error) ||
            !LoadChecked(generated.dir(), assets, config, error)) {
            std::cerr << "level_checker: --generated: " << error << "\n";
            return 2;
        }
        a.assetDir = generated.dir().string();
    }
    // Taken after the possible reload, so with --generated it counts the levels of the temporary
    // folder.
    const int count = static_cast<int>(assets.levels.size());
    const int last = a.lastLevel == 0 ? count : a.lastLevel;
    // With the default range, the first comparison is the one that catches an asset folder holding
    // no levels, as firstLevel is 1 and last equals the count.
    if (a.firstLevel > count || last > count) {
        std::cerr << "level_checker: --levels: the assets hold levels 1 to " << count << "\n";
        return 2;
    }
    if (a.traceLevel > count) {
        std::cerr << "level_checker: --trace: the assets hold levels 1 to " << count << "\n";
        return 2;
    }
    // A trace plays in this process without workers, so its moves go straight to stdout. It
    // ignores --seeds, --min-win and --json, and its exit status tells only whether this one run
    // was won.
    if (a.traceLevel > 0) {
        AutoPlayer::Result result;
        if (!AutoPlayer::PlayLevel(a.assetDir, a.traceLevel - 1, a.traceSeed, result, error,
                                   &std::cout)) {
            std::cerr << "level_checker: " << error << "\n";
            return 2;
        }
        std::cout << (result.won ? "won" : "not won: " + result.stop) << " in " << result.taps
                  << " taps, " << result.deals << " deals, " << result.hammers << " hammer uses\n";
        return result.won ? 0 : 1;
    }
    // Ordered by level and then by seed: for levels 3 to 4 with 20 seeds there are 40 runs, and
    // job 20 is level 4 with seed 1.
    std::vector<Run> runs;
    for (int level = a.firstLevel; level <= last; ++level) {
        for (int seed = 1; seed <= a.seeds; ++seed) runs.push_back(Run{level, seed, false, {}});
    }
    // More workers than runs would have nothing to do. There is at least one run by now, as the
    // range is not empty and seeds is at least 1, so this is never 0.
    const int jobs = std::min(a.jobs > 0 ? a.jobs : CoreCount(), static_cast<int>(runs.size()));
    std::cerr << "level_checker: levels " << a.firstLevel << " to " << last << ", " << a.seeds
              << " seeds each, " << jobs << " workers\n";
    if (!RunAll(runs, a.assetDir, jobs))
        return 2;
    const std::vector<LevelRow> rows = Summarise(runs, a.minWin);
    if (a.json)
        PrintJson(rows, a);
    else
        PrintTable(rows);
    const bool allPass =
        std::all_of(rows.begin(), rows.end(), [](const LevelRow& row) { return row.passes; });
    return allPass ? 0 : 1;
}
