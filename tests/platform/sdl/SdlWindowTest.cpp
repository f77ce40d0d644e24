// The window on a real X display: a virtual one (Xvfb) of a laptop's 1366x768, started for each
// test. Without Xvfb on the PATH the tests are skipped (test.sh installs it).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/TinyScene.h"
#include "platform/services/Application.h"
#include "support/DiagnosticCapture.h"

extern char** environ;

using namespace Engine;

namespace {

// Runs `onFrame` every frame with the frame's number, from 0.
class EachFrame : public Component {
public:
    std::function<void(int)> onFrame;

protected:
    void Update() override { onFrame(_frame++); }

private:
    int _frame = 0;
};

// A program run in the background for the life of the object, its errors thrown away; it is
// stopped when the object goes.
class Background {
public:
    // `keepClosed`: a descriptor of ours that the program must not hold.
    Background(std::vector<std::string> args, int keepClosed = -1) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (keepClosed >= 0)
            posix_spawn_file_actions_addclose(&actions, keepClosed);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (::posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Background() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool started() const { return _pid > 0; }

private:
    pid_t _pid = -1;
};

// An Xvfb server for the life of the object; its display number once it is ready, else -1.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& screen) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        // The server picks a free display and writes its number on the pipe once it serves.
        _server = std::make_unique<Background>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                     screen, "-nolisten", "tcp", "-noreset"},
            ready[0]);
        ::close(ready[1]);
        std::string number;
        char c = 0;
        while (_server->started() && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (!number.empty())
            _display = std::atoi(number.c_str());
    }

    int display() const { return _display; }

private:
    std::unique_ptr<Background> _server;
    int _display = -1;
};

bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Installed("Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed: no X display to open a window on";
        display = std::make_unique<VirtualDisplay>("1366x768x24");
        ASSERT_GE(display->display(), 0) << "Xvfb did not start";
        ::setenv("DISPLAY", (":" + std::to_string(display->display())).c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::unsetenv("WAYLAND_DISPLAY");
        Application::ResetQuit();
        Application::targetFrameRate = -1;
        frames = world.CreateObject("EachFrame")->AddComponent<EachFrame>();
    }
    void TearDown() override {
        Application::ResetQuit();
        Application::targetFrameRate = -1;
        for (const char* name : {"SDL_VIDEO_X11_FORCE_EGL", "SDL_RENDER_DRIVER"}) ::unsetenv(name);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    int Run() {
        SdlAppOptions options;
        options.fontPath = Engine::Testing::kFontPath;
        Engine::Testing::SystemLibraryLeaksIgnored x11AndMesa;
        return SdlApp::Run(world, options);
    }

    std::unique_ptr<VirtualDisplay> display;
    Zephyrtiles::Testing::DiagnosticCapture quiet;  // pausing saves preferences, which say so
    World world;
    Engine::Testing::TinyScene scene{world};
    EachFrame* frames = nullptr;
};

// A 540x960 window on a 768-pixel-high screen: the whole of it on the screen, same shape.
TEST_F(SdlWindowTest, TheDefaultWindowFitsALaptopScreen) {
    SDL_Rect window{-1, -1, 0, 0};
    SDL_Rect usable{0, 0, 0, 0};
    frames->onFrame = [&](int) {
        SDL_Window* w = Engine::Testing::TheWindow();
        ASSERT_NE(w, nullptr);
        SDL_GetWindowPosition(w, &window.x, &window.y);
        SDL_GetWindowSize(w, &window.w, &window.h);
        SDL_GetDisplayUsableBounds(0, &usable);
        Application::Quit();
    };
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(usable.w, 1366);
    EXPECT_EQ(usable.h, 768);
    EXPECT_EQ(window.h, 768);
    EXPECT_EQ(window.w, 432) << "540x960 scaled by 0.8";
    EXPECT_GE(window.x, 0);
    EXPECT_GE(window.y, 0);
    EXPECT_LE(window.x + window.w, usable.w);
    EXPECT_LE(window.y + window.h, usable.h);
    EXPECT_EQ(Screen::width, 432) << "the game draws at the window's size";
    EXPECT_EQ(Screen::height, 768);
}

// A window manager's title bar and frame count too: the window and its frame fit the screen.
// Runs where openbox (a window manager that tells its borders), xprop and xclock are installed.
TEST_F(SdlWindowTest, TheWindowFitsWithTheWindowManagersBorders) {
    if (!Installed("openbox") || !Installed("xprop") || !Installed("xclock"))
        GTEST_SKIP() << "openbox, xprop or xclock is not installed: no window manager to frame "
                        "the window";
    // openbox marks the screen as its own early in its start, and now and then (one start in
    // twenty or so under Xvfb) goes no further; a window mapped then waits for ever inside
    // SDL_CreateWindow. So the manager counts as at work once it has framed a window of its own,
    // and one that does not within a few seconds is started again.
    std::unique_ptr<Background> manager;
    bool framing = false;
    for (int attempt = 0; attempt < 3 && !framing; ++attempt) {
        manager = std::make_unique<Background>(std::vector<std::string>{"openbox"});
        ASSERT_TRUE(manager->started());
        Background probe({"xclock", "-name", "zephyrtiles-probe"});
        for (int i = 0; i < 120 && !framing; ++i) {
            framing = std::system(
                          "xprop -name zephyrtiles-probe _NET_FRAME_EXTENTS 2>/dev/null | "
                          "grep -q '='") == 0;
            if (!framing)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (!framing)
            manager.reset();
    }
    ASSERT_TRUE(framing) << "openbox framed no window in three starts";
    SDL_Rect window{-1, -1, 0, 0};
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    frames->onFrame = [&](int) {
        SDL_Window* w = Engine::Testing::TheWindow();
        ASSERT_NE(w, nullptr);
        SDL_GetWindowPosition(w, &window.x, &window.y);
        SDL_GetWindowSize(w, &window.w, &window.h);
        SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right);
        Application::Quit();
    };
    ASSERT_EQ(Run(), 0);
    ASSERT_GT(top, 0) << "the manager told no borders";
    EXPECT_GE(window.y - top, 0) << "the title bar is on the screen";
    EXPECT_LE(window.y + window.h + bottom, 768) << "the frame's bottom is on the screen";
    EXPECT_GE(window.x - left, 0);
    EXPECT_LE(window.x + window.w + right, 1366);
    EXPECT_EQ(window.h, 768 - top - bottom);
    EXPECT_NEAR(window.w, window.h * 540 / 960, 1) << "the shape asked for";
}

// With EGL, Mesa's renderer on Xvfb says it waits for vsync and presents at once: the loop must
// still keep to the game's 60 frames a second.
TEST_F(SdlWindowTest, FramesKeepToTheTargetRateWhenVsyncIsClaimedButNotHonoured) {
    ::setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
    ::setenv("SDL_RENDER_DRIVER", "opengles2", 1);
    Application::targetFrameRate = 60;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    bool vsyncClaimed = false;
    int counted = 0;
    frames->onFrame = [&](int frame) {
        if (frame == 0) {
            SDL_Renderer* renderer = SDL_GetRenderer(Engine::Testing::TheWindow());
            SDL_RendererInfo info;
            vsyncClaimed = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                           (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        }
        if (frame == 10)
            start = Clock::now();  // past the first frames' start-up
        if (frame > 10 && Clock::now() - start >= std::chrono::seconds(1)) {
            counted = frame - 10;
            Application::Quit();
        }
    };
    ASSERT_EQ(Run(), 0);
    if (!vsyncClaimed)
        GTEST_SKIP() << "no accelerated renderer with vsync on EGL here: nothing claims vsync";
    EXPECT_LE(counted, 66) << "frames in one second at a target of 60";
    EXPECT_GE(counted, 20) << "pacing must not hold frames back far past their time";
}

}  // namespace
