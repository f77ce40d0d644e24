/*
 * Drives a world from a text script in frames of a fixed length. Run reads a line at a time,
 * splits it into words and looks the first one up in the command table, which the constructor
 * fills and AddCommand can extend. Waits, taps and keys all end in Frames, which steps the world
 * and then calls the after-frame hook, so input is queued first and then given frames to act in. A
 * command that fails leaves its reason in a string; Run puts the script's name and line number
 * before it and stops.
 */
#include "platform/headless/HeadlessDriver.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/services/Application.h"

namespace Engine {

// The commands capture `this`, so the driver must stay at the address where it was built for as
// long as they can be called.
HeadlessDriver::HeadlessDriver(World& world, std::ostream& out) : _world(world), _out(out) {
    AddCommand("wait", [this](const std::vector<std::string>& args, std::string& error) {
        double seconds = 0;
        const double most = kMaxFrames * static_cast<double>(kFrameTime);
        // Wait rounds to the nearest frame, so anything under half a frame past the limit still
        // rounds down to kMaxFrames and is accepted. Writing the test as !(seconds >= 0) would
        // refuse a NaN as well.
        if (args.size() != 1 || !ParseFloat(args[0], seconds) || !(seconds >= 0) ||
            seconds / kFrameTime >= kMaxFrames + 0.5) {
            char limit[32];
            std::snprintf(limit, sizeof limit, "%.2f", most);
            error = std::string("wait: expected a number of seconds (0 to ") + limit + ")";
            return false;
        }
        Wait(seconds);
        return true;
    });
    AddCommand("frames", [this](const std::vector<std::string>& args, std::string& error) {
        long n = 0;
        // The range is tested on the long, before it is narrowed to an int for Frames.
        if (args.size() != 1 || !ParseInt(args[0], n) || n < 0 || n > kMaxFrames) {
            error = "frames: expected a whole number of frames (0 to " +
                    std::to_string(kMaxFrames) + ")";
            return false;
        }
        Frames(static_cast<int>(n));
        return true;
    });
    AddCommand("pause", [this](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "pause: takes no arguments";
            return false;
        }
        Pause();
        return true;
    });
    AddCommand("resume", [this](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "resume: takes no arguments";
            return false;
        }
        Resume();
        return true;
    });
    AddCommand("tap", [this](const std::vector<std::string>& args, std::string& error) {
        double x = 0;
        double y = 0;
        if (args.size() != 2 || !ParseFloat(args[0], x) || !ParseFloat(args[1], y)) {
            error = "tap: expected X and Y in canvas units (origin at the centre)";
            return false;
        }
        // The script speaks in canvas units and the input queue takes screen points, so the point
        // is converted when the command runs.
        TapScreen(Screen::CanvasToScreen(glm::vec2(static_cast<float>(x), static_cast<float>(y))));
        return true;
    });
    AddCommand("key", [this](const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = std::string("key: expected one key NAME (") + KeyNames::kExpected + ")";
            return false;
        }
        const std::optional<KeyPress> key = KeyNames::Parse(args[0]);
        if (!key) {
            // The name comes from the script and may hold anything, so it goes through Shown
            // before it is printed.
            error =
                "key: NAME '" + Shown(args[0]) + "' is not a key; expected " + KeyNames::kExpected;
            return false;
        }
        PressKey(*key);
        return true;
    });
    AddCommand("quit", [this](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "quit: takes no arguments";
            return false;
        }
        // Only sets a flag: Run tests it before it reads the next line, so the rest of the script
        // is left unread.
        _quit = true;
        return true;
    });
}

void HeadlessDriver::AddCommand(const std::string& name, Command command) {
    // A name already in the table gets the new command, so a built-in one can be replaced.
    _commands[name] = std::move(command);
}

namespace {

// The length of the leading run of decimal digits.
std::size_t Digits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return n;
}

// Without its sign, if it has one.
std::string_view Unsigned(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    return text;
}

}  // namespace

// Takes an optional sign, digits and at most one point, with a digit on at least one side: "5",
// "-.5" and "5." pass, "." and "1.2.3" do not. The shape is checked by hand and strtod only
// converts. `value` may have been written even when the result is false.
bool HeadlessDriver::ParseFloat(const std::string& text, double& value) {
    // strtod alone would also take " 1", "0x10", "1e3" and "inf".
    std::string_view number = Unsigned(text);
    const std::size_t whole = Digits(number);
    std::size_t used = whole;
    std::size_t fraction = 0;
    if (used < number.size() && number[used] == '.') {
        fraction = Digits(number.substr(used + 1));
        // The point itself counts as one character: for "12.50", 2 + 1 + 2 makes 5, the whole
        // text.
        used += 1 + fraction;
    }
    if (whole + fraction == 0 || used != number.size())
        return false;
    // strtod reports a number out of range through errno and does not clear it on success, so an
    // older error must be wiped first.
    errno = 0;
    value = std::strtod(text.c_str(), nullptr);
    return errno == 0 && std::isfinite(value);
}

bool HeadlessDriver::ParseInt(const std::string& text, long& value) {
    // strtol alone would also take leading spaces.
    std::string_view number = Unsigned(text);
    // A sign alone leaves nothing behind it and is refused here.
    if (number.empty() || Digits(number) != number.size())
        return false;
    errno = 0;
    value = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0;
}

// Makes a script's text fit for an error message: a long one is cut and its full size in bytes
// added, and control characters become question marks.
std::string HeadlessDriver::Shown(const std::string& text) {
    std::size_t length = text.size();
    if (length > kMaxShownLength) {
        length = kMaxShownLength;
        // Never cut a character of several bytes in two.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    std::string shown = text.substr(0, length);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    if (length < text.size())
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

// The quit request is tested before each frame, so a long wait ends early when the program asks to
// stop. The hook still runs after the frame in which it asked.
void HeadlessDriver::Frames(int count) {
    for (int i = 0; i < count && !Application::QuitRequested(); ++i) {
        _world.Frame(kFrameTime);
        if (_afterFrame)
            _afterFrame();
    }
}

void HeadlessDriver::Wait(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

void HeadlessDriver::TapScreen(glm::vec2 p) {
    // Press and release are both queued at the same point before any frame runs.
    Input::QueuePress(p);
    Input::QueueRelease(p);
    Frames(2);
}

void HeadlessDriver::PressKey(KeyPress press) {
    // A key's tap is a press and a release; a few more frames leave room for a reader that waits.
    constexpr int kMostFramesAfterKey = 8;
    Input::QueueKey(press);
    Frames(1);
    // Runs on only while events are still queued, so a key costs from one to nine frames in all.
    for (int i = 0; i < kMostFramesAfterKey && Input::HasQueuedEvents(); ++i) Frames(1);
    Input::DropKeys();
}

void HeadlessDriver::Pause() {
    // Runs no frame itself; the world moves on only with the script's next command that does.
    _world.SendApplicationPause(true);
}

void HeadlessDriver::Resume() {
    _world.SendApplicationPause(false);
}

// Returns 0 when the script ends or a quit stops it, and 2 at the first line that fails; the lines
// after that one are not run.
int HeadlessDriver::Run(std::istream& script, const std::string& scriptName, std::ostream& errors) {
    std::string line;
    int lineNumber = 0;
    while (!_quit && !Application::QuitRequested() && std::getline(script, line)) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        // Only a first word starting with # makes a comment. After a command, as in "pause #
        // note", the words are passed on as arguments and refused. The empty test must come first,
        // since parts[0] needs a word.
        if (parts.empty() || parts[0][0] == '#')
            continue;
        auto command = _commands.find(parts[0]);
        std::string where = scriptName + ":" + std::to_string(lineNumber) + ": ";
        if (command == _commands.end()) {
            errors << where << "unknown command '" << Shown(parts[0]) << "'\n";
            return 2;
        }
        std::string error;
        std::vector<std::string> args(parts.begin() + 1, parts.end());
        if (!command->second(args, error)) {
            errors << where << error << "\n";
            return 2;
        }
        // Flushed after each command, so a program reading the output sees one command's results
        // before the next runs.
        _out.flush();
    }
    return 0;
}

}  // namespace Engine
