// Zephyrtiles: window mode (default) or headless mode for tests and scripts.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/native/FontCheck.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/CalendarDate.h"
#include "scenes/AssetFolder.h"
#include "scenes/GameCommands.h"
#include "scenes/GameSession.h"

namespace {

// The command line as Parse leaves it. An empty optional means that the flag was not given, which
// the code below treats differently from any given value; the size has plain defaults because it
// is applied in both modes.
struct Arguments {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<std::string> audioOut;
    int width = 540;
    int height = 960;
    std::optional<std::string> assetDir;  // else found from where the program is
    std::optional<Engine::CalendarDate> today;  // else the local calendar's
};

constexpr const char* kUsage =
    "usage: zephyrtiles [--headless] [--data-dir DIR] [--seed N] [--size WxH] [--script FILE|-]\n"
    "                   [--screenshot FILE.png] [--audio-out FILE.wav] [--assets DIR]\n"
    "                   [--today YYYY-MM-DD]\n";

// Splits the text at its first 'x', so "540x960" gives 540 and 960. Both sides are range-checked
// as long before they are narrowed to int, and w and h are written only on success, so a refused
// text leaves the caller's size as it was.
bool ParseSize(const std::string& text, int& w, int& h) {
    long width = 0;
    long height = 0;
    auto x = text.find('x');
    if (x == std::string::npos || !Engine::HeadlessDriver::ParseInt(text.substr(0, x), width) ||
        !Engine::HeadlessDriver::ParseInt(text.substr(x + 1), height) || width < 90 ||
        height < 160 || width > 8192 || height > 8192) {
        return false;
    }
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// False with a message naming the flag when the command line is wrong.
bool Parse(int argc, char** argv, Arguments& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Takes the next argument whatever it looks like, even one that starts with dashes. Moving
        // i here, through the reference capture, keeps the loop from reading that value again as a
        // flag.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = flag + ": expects a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A value that may not be empty: a folder or a file name.
        auto named = [&](std::string& out, const char* expects) {
            if (!value(out))
                return false;
            if (out.empty()) {
                error = flag + ": expects " + expects;
                return false;
            }
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            a.headless = true;
        } else if (flag == "--data-dir") {
            if (!named(v, "a folder"))
                return false;
            a.dataDir = v;
        } else if (flag == "--seed") {
            long seed = 0;
            if (!value(v))
                return false;
            // The upper bound is the largest 32-bit unsigned value, so the cast below cannot wrap;
            // a negative number is refused rather than turned into a large seed.
            if (!Engine::HeadlessDriver::ParseInt(v, seed) || seed < 0 || seed > 4294967295L) {
                error = "--seed: expects a whole number from 0 to 4294967295, got '" +
                        Engine::HeadlessDriver::Shown(v) + "'";
                return false;
            }
            a.seed = static_cast<std::uint32_t>(seed);
        } else if (flag == "--size") {
            if (!value(v))
                return false;
            if (!ParseSize(v, a.width, a.height)) {
                error = "--size: expects WIDTHxHEIGHT (at least 90x160), got '" +
                        Engine::HeadlessDriver::Shown(v) + "'";
                return false;
            }
        } else if (flag == "--today") {
            if (!value(v))
                return false;
            a.today = Engine::CalendarDate::Parse(v);
            // An empty result has to stop the run here: left in place it would look the same as no
            // --today at all, and the local calendar's day would be used without a word.
            if (!a.today) {
                error = "--today: expects a day as YYYY-MM-DD, got '" +
                        Engine::HeadlessDriver::Shown(v) + "'";
                return false;
            }
        } else if (flag == "--script") {
            if (!value(v))
                return false;
            // A folder opens as a stream that reads as empty: it would pass as a script that
            // does nothing.
            if (v != "-" && std::filesystem::is_directory(v)) {
                error = "--script: '" + Engine::HeadlessDriver::Shown(v) +
                        "' is a folder; expects a script file or -";
                return false;
            }
            a.script = v;
        } else if (flag == "--screenshot") {
            if (!value(v))
                return false;
            a.screenshot = v;
        } else if (flag == "--audio-out") {
            if (!named(v, "a file name (FILE.wav)"))
                return false;
            a.audioOut = v;
        } else if (flag == "--assets") {
            if (!named(v, "a folder"))
                return false;
            a.assetDir = v;
        } else if (flag == "--help" || flag == "-h") {
            std::cout << kUsage;
            // Help ends the program in the middle of parsing: flags after it are not looked at,
            // while a wrong one before it has already returned its error.
            std::exit(0);
        } else {
            error = "unknown option '" + Engine::HeadlessDriver::Shown(flag) + "'";
            return false;
        }
    }
    // Checked only after the loop, since --headless may come later on the line than the flags that
    // need it.
    if (!a.headless && (a.script || a.screenshot || a.audioOut)) {
        error = "--script, --screenshot and --audio-out go with --headless";
        return false;
    }
    return true;
}

// Runs the script, if there is one, and then takes the screenshot. Returns 2 when the audio file
// or the script cannot be opened, 1 when the screenshot fails, and otherwise the status the driver
// gave, or 0 without a script.
int RunHeadless(Zephyrtiles::GameSession& session, const Arguments& a) {
    const std::string font = session.assets().fontPath.string();
    Engine::HeadlessDriver driver(session.world(), std::cout);
    Zephyrtiles::GameCommands::Register(driver);
    Engine::SdlHost::RegisterScreenshotCommand(driver, font);
    // Headless plays nothing aloud; asked to, it writes what the mixer makes of each frame.
    Engine::WavFile wav;
    if (a.audioOut) {
        std::string error;
        if (!wav.Open(*a.audioOut, Engine::Mixer::kSampleRate, error)) {
            std::cerr << "zephyrtiles: --audio-out: " << error << "\n";
            return 2;
        }
        // Each frame adds a sixtieth of a second of sound, so the file follows the frames run and
        // not the real time; at a rate of 44100 that would be 735 samples. The division is a
        // whole-number one, so a rate that 60 does not divide would make the sound slightly
        // shorter than the frames. The frame count lives in the closure, which is why it is
        // mutable, and wav is held by reference, so frames must run only while this function does.
        driver.SetAfterFrame([&wav, frames = 0]() mutable {
            constexpr int kPerFrame = Engine::Mixer::kSampleRate / 60;
            std::int16_t samples[kPerFrame];
            Engine::Mixer::Main().Render(samples, kPerFrame);
            wav.Append(samples, kPerFrame);
            // Once a second the header catches up, so a run cut short leaves a readable file.
            if (++frames % 60 == 0)
                wav.Flush();
        });
    }
    int status = 0;
    if (a.script) {
        if (*a.script == "-") {
            status = driver.Run(std::cin, "<stdin>", std::cerr);
        } else {
            std::ifstream file(*a.script);
            if (!file) {
                std::cerr << "zephyrtiles: " << Engine::HeadlessDriver::Shown(*a.script)
                          << ": cannot open the script\n";
                return 2;
            }
            status = driver.Run(file, *a.script, std::cerr);
        }
    }
    // Taken after the script, so the picture shows the state the script ended in. A failed script
    // skips it and keeps its own status.
    if (status == 0 && a.screenshot) {
        std::string error;
        if (!Engine::SdlHost::Screenshot(*a.screenshot, font, error)) {
            std::cerr << "zephyrtiles: " << error << "\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace

// Parses, sets up the process-wide values, opens the session and hands it to one of the two modes.
// A failure before the session is open returns 2; after that the mode's own status is returned.
int main(int argc, char** argv) {
    Arguments args;
    std::string error;
    if (!Parse(argc, argv, args, error)) {
        std::cerr << "zephyrtiles: " << error << "\n" << kUsage;
        return 2;
    }
    // The screen size and the day are set before the session opens, so whatever it builds while
    // opening already finds them in place.
    Engine::Screen::width = args.width;
    Engine::Screen::height = args.height;
    // The daily puzzle's day, fixed for scripts and tests.
    Engine::CalendarDate::SetToday(args.today);

    Zephyrtiles::GameSession session;
    Zephyrtiles::GameSession::Options options;
    // The program's own path goes in as well, for finding the assets when --assets was not given.
    if (!Zephyrtiles::AssetFolder::Resolve(args.assetDir, argv[0], options.assetDir,
                                           error)) {
        std::cerr << "zephyrtiles: " << error << "\n";
        return 2;
    }
    options.dataDir = Engine::DataFolder::Resolve(args.dataDir);
    options.seed = args.seed;
    options.checkFont = Engine::FontCheck::Check;  // headless too: it draws screenshots
    // The options have to be complete by this point, as both modes below work on the session that
    // this call opens.
    if (!session.Open(options, error)) {
        std::cerr << "zephyrtiles: " << error << "\n";
        return 2;
    }
    int status = args.headless
                     ? RunHeadless(session, args)
                     : Engine::SdlHost::Run(session.world(), session.assets().fontPath.string(),
                                            args.width, args.height);
    // Nothing is written here: the preferences go only with the save set, which the pause
    // notification writes (closing the window sends it); a quit without one keeps the last set.
    return status;
}
