#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/TinyScene.h"
#include "platform/services/Application.h"
#include "support/DiagnosticCapture.h"

using namespace Engine;

namespace {

// Runs one step a frame from its Update (so each step sees the input of the events pushed by
// the step before), and records the pause notifications it receives.
class Script : public Component {
public:
    std::vector<std::function<void()>> steps;
    std::vector<bool> pauses;
    std::size_t frames = 0;

protected:
    void Update() override {
        if (frames < steps.size())
            steps[frames]();
        ++frames;
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    Push(event);
}

void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
}

class SdlAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display in tests
        Application::ResetQuit();
        Application::targetFrameRate = -1;
        Input::multiTouchEnabled = true;
        script = world.CreateObject("Script")->AddComponent<Script>();
    }
    void TearDown() override {
        Application::ResetQuit();
        Input::multiTouchEnabled = true;
    }
    // A window that fits the dummy driver's 1024x768 display as it is asked for.
    int Run(SdlAppOptions options = Options()) { return SdlApp::Run(world, options); }
    static SdlAppOptions Options() {
        SdlAppOptions options;
        options.width = 360;
        options.height = 640;
        options.fontPath = Engine::Testing::kFontPath;
        options.acceptInvisibleWindow = true;
        return options;
    }

    // Pausing saves the preferences, which have no data folder here and say so.
    Zephyrtiles::Testing::DiagnosticCapture quiet;
    World world;
    Engine::Testing::TinyScene scene{world};
    Script* script = nullptr;
};

struct QuitCase {
    std::string name;
    std::function<void()> quit;
};
void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << c.name;
}

class SdlAppQuitTest : public SdlAppTest, public ::testing::WithParamInterface<QuitCase> {};

// Going to the background pauses once, coming back resumes, and quitting pauses (so progress is
// saved) before Run returns, with no frame after it.
TEST_P(SdlAppQuitTest, LifecycleSendsEachPauseOnceAndQuitPausesFirst) {
    script->steps = {
        [] {
            PushType(SDL_APP_WILLENTERBACKGROUND);
            PushType(SDL_APP_WILLENTERBACKGROUND);
        },
        [this] {
            EXPECT_EQ(script->pauses, (std::vector<bool>{true}));
            PushType(SDL_APP_DIDENTERFOREGROUND);
        },
        [this] {
            EXPECT_EQ(script->pauses, (std::vector<bool>{true, false}));
            EXPECT_EQ(Screen::width, 360) << "the drawable size of the window asked for";
            EXPECT_EQ(Screen::height, 640);
            GetParam().quit();
        },
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script->frames, 3u);
    EXPECT_EQ(script->pauses, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(static_cast<bool>(world.onDraw)) << "the drawing hook is removed after Run";
}

INSTANTIATE_TEST_SUITE_P(Ways, SdlAppQuitTest,
                         ::testing::Values(QuitCase{"WindowClosed", [] { PushType(SDL_QUIT); }},
                                           QuitCase{"GameAsksToQuit", [] { Application::Quit(); }}),
                         [](const auto& info) { return info.param.name; });

void PushKey(SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    Push(event);
}

// Keys wait in order for the game to take them; Escape is one of them and no longer quits.
// Repeats of a held key and shortcuts with Alt are not the game's; Ctrl goes with its key.
TEST_F(SdlAppTest, KeysQueueForTheGameInOrderWithoutRepeats) {
    Input::DropKeys();
    script->steps = {
        [] {
            PushKey(SDLK_ESCAPE);
            PushKey(SDLK_e);
            PushKey(SDLK_e, 1);
            PushKey(SDLK_KP_3);
            PushKey(SDLK_q, 0, KMOD_LALT);
            PushKey(SDLK_r, 0, KMOD_RCTRL);
            PushKey(SDLK_F1);
            PushKey(SDLK_F13);
            PushKey(SDLK_KP_ENTER);
            PushKey(SDLK_BACKSPACE);
            PushKey(SDLK_h, 0, KMOD_LSHIFT);
        },
        [] {
            std::vector<std::string> keys;
            while (std::optional<KeyPress> key = Input::TakeKey())
                keys.push_back(KeyNames::Name(*key));
            EXPECT_EQ(keys, (std::vector<std::string>{"Escape", "E", "3", "Ctrl+R", "F1", "Enter",
                                                      "Backspace", "Shift+H"}));
            PushType(SDL_QUIT);
        },
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script->frames, 2u) << "Escape did not end the run";
}

TEST_F(SdlAppTest, MouseAndFirstFingerDriveThePointerInScreenCoordinates) {
    Input::multiTouchEnabled = false;
    script->steps = {
        [] {
            PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);  // a copy of a touch
            PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
        },
        [] {
            EXPECT_TRUE(Input::GetMouseButtonDown(0));
            EXPECT_EQ(Input::mousePosition(), glm::vec3(100.0f, 640.0f - 200.0f, 0.0f))
                << "origin bottom left, y up";
            PushMouse(SDL_MOUSEBUTTONUP, 110, 210);
        },
        [] {
            EXPECT_TRUE(Input::GetMouseButtonUp(0));
            PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
            PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);  // a second finger: ignored
        },
        [] {
            EXPECT_TRUE(Input::GetMouseButtonDown(0));
            EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(90.0f, 160.0f));
            PushFinger(SDL_FINGERUP, 8, 0.9f, 0.1f);
        },
        [] {
            EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger's release is ignored";
            PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
        },
        [] {
            EXPECT_TRUE(Input::GetMouseButtonUp(0));
            EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(180.0f, 320.0f));
            PushType(SDL_QUIT);
        },
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script->frames, 6u);
}

struct DriverCase {
    const char* driver;
};
void PrintTo(const DriverCase& c, std::ostream* os) {
    *os << c.driver;
}

class SdlAppRefusesTest : public SdlAppTest, public ::testing::WithParamInterface<DriverCase> {
protected:
    void TearDown() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlAppTest::TearDown();
    }
};

// SDL falls back to a driver that draws into memory when no display answers: a player would get
// a game running where nobody sees it, so window mode stops at once and says what to do.
TEST_P(SdlAppRefusesTest, ADriverThatShowsNothingIsNoWindow) {
    ::setenv("SDL_VIDEODRIVER", GetParam().driver, 1);
    script->steps = {[] { Application::Quit(); }};  // so that a run that opens one ends
    SdlAppOptions options = Options();
    options.acceptInvisibleWindow = false;
    EXPECT_EQ(Run(options), 2);
    EXPECT_EQ(script->frames, 0u);
    EXPECT_TRUE(quiet.OneLineWith(
        {"cannot open a window", std::string("'") + GetParam().driver + "'", "--headless"}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAppRefusesTest,
                         ::testing::Values(DriverCase{"dummy"}, DriverCase{"offscreen"}),
                         [](const auto& info) { return std::string(info.param.driver); });

// The dummy driver's display is 1024x768: a window asked larger keeps its shape and fits it,
// centred; one that fits keeps its size.
TEST_F(SdlAppTest, TheFirstWindowFitsTheDisplayKeepingItsShape) {
    struct Case {
        glm::ivec2 asked;
        glm::ivec2 opened;
    };
    const Case cases[] = {
        {{540, 960}, {432, 768}}, {{1600, 900}, {1024, 576}}, {{2000, 700}, {1024, 358}},
        {{360, 640}, {360, 640}}, {{1024, 768}, {1024, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.x) + "x" + std::to_string(c.asked.y));
        SdlAppOptions options = Options();
        options.width = c.asked.x;
        options.height = c.asked.y;
        glm::ivec2 position{-1};
        script->frames = 0;
        script->steps = {[&] {
            SDL_GetWindowPosition(Engine::Testing::TheWindow(), &position.x, &position.y);
            Application::Quit();
        }};
        ASSERT_EQ(Run(options), 0);
        Application::ResetQuit();
        EXPECT_EQ(Screen::width, c.opened.x);
        EXPECT_EQ(Screen::height, c.opened.y);
        EXPECT_EQ(position.x, (1024 - c.opened.x) / 2) << "centred";
        EXPECT_EQ(position.y, (768 - c.opened.y) / 2);
    }
}

// The resident memory of this process, in bytes.
long ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4096;
}

// Whether a GL renderer opens on the current driver: where none does, frames cannot pile up in
// one and the test below has nothing to show.
bool GlRendererOpens() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    bool opens = false;
    if (SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN)) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            SDL_RendererInfo info;
            opens = SDL_GetRendererInfo(renderer, &info) == 0 &&
                    (info.flags & SDL_RENDERER_ACCELERATED) != 0;
            SDL_DestroyRenderer(renderer);
        }
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return opens;
}

// Frames presented to a surface nobody shows must not be kept: through a GL renderer on the
// offscreen driver each one stayed queued in the GL driver, gigabytes within a minute.
TEST_F(SdlAppTest, FramesThatNobodySeesDoNotPileUp) {
    if (Engine::Testing::SystemLibraryLeaksIgnored::kUnderAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the resident size "
                        "says nothing of what is kept";
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!GlRendererOpens()) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        GTEST_SKIP() << "no GL renderer opens on SDL's offscreen driver here";
    }
    constexpr std::size_t kWarmFrames = 100;
    constexpr std::size_t kFrames = 700;
    long warm = 0;
    long end = 0;
    script->steps.assign(kFrames + 1, [] {});
    script->steps[kWarmFrames] = [&] { warm = ResidentBytes(); };
    script->steps[kFrames] = [&] {
        end = ResidentBytes();
        Application::Quit();
    };
    EXPECT_EQ(Run(), 0);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_GT(warm, 0);
    EXPECT_LT(end - warm, 8L << 20)
        << "grew by " << (end - warm) / 1024 << " KB over " << kFrames - kWarmFrames << " frames";
}

}  // namespace
