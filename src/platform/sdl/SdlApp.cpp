#include "platform/sdl/SdlApp.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/WindowIcon.h"
#include "platform/services/Application.h"
#include "platform/services/Debug.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/storage/WebStorage.h"
#endif

namespace Engine {

namespace {

constexpr float kMaxFrameTime = 0.1f;  // a stalled window must not jump the game forward
constexpr float kFirstFrameTime = 1.0f / 60.0f;

#if defined(__EMSCRIPTEN__)
// When the first frame was drawn (milliseconds from the page's navigation), and each frame's work
// in milliseconds while a test measures them.
void RecordFrameTime(double ms) {
    EM_ASM(
        {
            if (!Module.zephyrtilesFirstFrame)
                Module.zephyrtilesFirstFrame = performance.now();
            if (Module.zephyrtilesFrameTimes)
                Module.zephyrtilesFrameTimes.push($0);
        },
        ms);
}
#endif

// The keys the game can take; keypad digits and Enter count as the main ones.
std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sym - SDLK_KP_1));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_KP_0:
            return KeyCode::Alpha0;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        default:
            return std::nullopt;
    }
}

// SDL's drivers that draw into memory and show nothing; SDL falls back to offscreen when no
// display answers.
bool ShowsNothing(const char* driver) {
    for (const char* name : {"dummy", "evdev", "offscreen"}) {
        if (driver != nullptr && std::strcmp(driver, name) == 0)
            return true;
    }
    return false;
}

// The largest size of the wanted one's aspect ratio that fits the room; the wanted size itself
// when it fits.
glm::ivec2 FitInside(glm::ivec2 wanted, glm::ivec2 room) {
    if (room.x < 1 || room.y < 1 || (wanted.x <= room.x && wanted.y <= room.y))
        return wanted;
    const long long w = wanted.x;
    const long long h = wanted.y;
    if (w * room.y >= h * room.x)
        return {room.x, std::max(1, static_cast<int>(h * room.x / w))};
    return {std::max(1, static_cast<int>(w * room.y / h)), room.y};
}

struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Where a window of the wanted size goes on a display: fitted into its usable area (less the
// window manager's borders, when known) and centred there. False when the display is unknown.
bool Place(int display, glm::ivec2 wanted, const Borders& borders, SDL_Rect& place) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return false;
    const glm::ivec2 room(usable.w - borders.left - borders.right,
                          usable.h - borders.top - borders.bottom);
    const glm::ivec2 size = FitInside(wanted, room);
    place = {usable.x + borders.left + std::max(room.x - size.x, 0) / 2,
             usable.y + borders.top + std::max(room.y - size.y, 0) / 2, size.x, size.y};
    return true;
}

constexpr Uint32 kBorderWaitMs = 200;

// The window manager's borders around a window just shown, waited for a little; false when
// there are none or none are told.
bool WaitForBorders(SDL_Window* window, Borders& borders) {
    const Uint32 start = SDL_GetTicks();
    while (true) {
        if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom,
                                     &borders.right) != 0)
            return false;  // the platform does not tell them
        if ((borders.top | borders.left | borders.bottom | borders.right) != 0)
            return true;
        if (SDL_GetTicks() - start >= kBorderWaitMs)
            return false;  // no window manager, or one that does not tell them
        SDL_PumpEvents();
        SDL_Delay(5);
    }
}

}  // namespace

int SdlApp::Run(World& world, const SdlAppOptions& options) {
#if defined(__EMSCRIPTEN__)
    // The page's loop outlives this call, and the app with it.
    auto* page = new SdlApp(world, options);
    SdlApp& app = *page;
#else
    SdlApp app(world, options);
#endif
    std::string error;
    if (!app.Open(error)) {
        Debug::Diagnostic("cannot open a window to play in: " + error +
                          "; run it where a display is (DISPLAY or WAYLAND_DISPLAY), or play "
                          "with --headless and a script");
        return 2;
    }
#if defined(__EMSCRIPTEN__)
    app.StartPageLoop();
    return 0;
#else
    return app.Loop();
#endif
}

#if defined(__EMSCRIPTEN__)
void SdlApp::StartPageLoop() {
    _page = this;
    BeginLoop();
    emscripten_set_visibilitychange_callback(
        nullptr, false, [](int, const EmscriptenVisibilityChangeEvent* event, void*) -> EM_BOOL {
            PageHidden(event->hidden != 0);
            return EM_FALSE;
        });
    // The browser paces the turns to the display (requestAnimationFrame).
    emscripten_set_main_loop_arg(
        [](void* app) {
            if (!static_cast<SdlApp*>(app)->Step()) {
                emscripten_cancel_main_loop();
                static_cast<SdlApp*>(app)->EndLoop();
            }
        },
        this, 0, false);
}

void SdlApp::PageHidden(bool hidden) {
    if (_page == nullptr)
        return;
    _page->SetPaused(hidden);
    if (hidden)
        WebStorage::FlushNow();
    // The clock must not count the hidden time as one long frame.
    _page->_last = SDL_GetPerformanceCounter();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zephyrtiles_page_hidden(int hidden) {
    SdlApp::PageHidden(hidden != 0);
}
#endif

SdlApp::SdlApp(World& world, const SdlAppOptions& options) : _world(world), _options(options) {}

SdlApp::~SdlApp() {
    if (_renderer != nullptr) {
        // The cache holds textures of this renderer: drop them while it still exists.
        if (_scene)
            _scene->texts().ForgetRenderer(_renderer);
        SDL_DestroyRenderer(_renderer);
    }
    _scene.reset();
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
    if (_videoStarted) {
        SDL_EnableScreenSaver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlApp::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display answers (") + SDL_GetError() + ")";
        return false;
    }
    _videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = ShowsNothing(driver);
    if (invisible && !_options.acceptInvisibleWindow) {
        error = std::string("no display answers (SDL's video driver '") + driver +
                "' draws a window that nobody sees)";
        return false;
    }
    const glm::ivec2 wanted(std::max(_options.width, 1), std::max(_options.height, 1));
    SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                   static_cast<int>(SDL_WINDOWPOS_CENTERED), wanted.x, wanted.y};
    Place(0, wanted, Borders{}, place);
    _window = SDL_CreateWindow(_options.title.c_str(), place.x, place.y, place.w, place.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // A GL driver keeps the frames drawn for a surface that is never shown (tens of kilobytes
    // each, without end); the software renderer draws each frame over the last in one surface.
    if (!invisible) {
        _renderer =
            SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (_renderer == nullptr)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // The icon and the fit to the window manager's borders come after the renderer, which may
    // make the window anew for its kind of drawing. A window manager tells its borders (title
    // bar and frame) a moment after the window shows; the first window must fit with them.
#if !defined(__EMSCRIPTEN__)
    WindowIcon::Apply(_window);  // a page's icon is its manifest's
#endif
    Borders borders;
    if (WaitForBorders(_window, borders) &&
        Place(std::max(SDL_GetWindowDisplayIndex(_window), 0), wanted, borders, place)) {
        SDL_SetWindowSize(_window, place.w, place.h);
        SDL_SetWindowPosition(_window, place.x, place.y);  // where the inside goes
    }
    _scene = std::make_unique<SceneRenderer>(_options.fontPath);
    ApplySleepTimeout();
    UpdateScreenSize();
    // Sound is a nicety: without a device the game plays on in silence.
    std::string silent;
    if (!_audio.Open(silent))
        Debug::Diagnostic(silent);
    return true;
}

void SdlApp::ApplySleepTimeout() {
    // SDL keeps the screen awake by default; only never-sleep should.
    _sleepTimeout = Screen::sleepTimeout;
    if (_sleepTimeout == SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlApp::UpdateScreenSize() {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w < 1 || h < 1)
        return;
#if defined(__EMSCRIPTEN__)
    // SDL sizes the canvas for the display's pixels; the software renderer draws one pixel a
    // window point, and would fill only part of a canvas that large.
    SDL_RendererInfo info;
    int canvasW = 0;
    int canvasH = 0;
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
        emscripten_get_canvas_element_size("#canvas", &canvasW, &canvasH) ==
            EMSCRIPTEN_RESULT_SUCCESS &&
        (canvasW != w || canvasH != h)) {
        emscripten_set_canvas_element_size("#canvas", w, h);
    }
#endif
    _drawable = {w, h};
    Screen::width = w;
    Screen::height = h;
}

void SdlApp::BeginLoop() {
    _previousDraw = std::exchange(_world.onDraw, [this] {
        _scene->Draw(_renderer);
        SDL_RenderPresent(_renderer);
    });
    _last = SDL_GetPerformanceCounter();
    _deltaTime = kFirstFrameTime;
}

int SdlApp::Loop() {
    BeginLoop();
    while (Step()) {
    }
    EndLoop();
    return 0;
}

void SdlApp::EndLoop() {
    _world.onDraw = std::move(_previousDraw);
}

bool SdlApp::Step() {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    UpdateScreenSize();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (_closing || Application::QuitRequested()) {
        SetPaused(true);
        return false;
    }
    if (Screen::sleepTimeout != _sleepTimeout)
        ApplySleepTimeout();
    // Asked of the window, not kept from events: not every window manager sends "restored".
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0) {
        // Nothing to show: wait for the window to come back instead of spinning.
        SDL_WaitEventTimeout(nullptr, 100);
        _last = SDL_GetPerformanceCounter();
        return true;
    }
    _world.Frame(_deltaTime);
#if defined(__EMSCRIPTEN__)
    RecordFrameTime(static_cast<double>(SDL_GetPerformanceCounter() - frameStart) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency()));
#else
    PaceFrame(frameStart);
#endif
    Uint64 now = SDL_GetPerformanceCounter();
    _deltaTime = std::min(static_cast<float>(static_cast<double>(now - _last) /
                                             static_cast<double>(SDL_GetPerformanceFrequency())),
                          kMaxFrameTime);
    _last = now;
    return true;
}

void SdlApp::PaceFrame(Uint64 frameStart) const {
    // Paced even when the renderer claims vsync: some drivers claim it and present at once
    // (EGL on a virtual display, off-screen surfaces), which would run the loop flat out.
    if (Application::targetFrameRate <= 0)
        return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = 1.0 / Application::targetFrameRate;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    // Finer than SDL_Delay's milliseconds, which would run a 60 Hz target at 62 frames a second.
    if (spent < target)
        std::this_thread::sleep_for(std::chrono::duration<double>(target - spent));
}

void SdlApp::SetPaused(bool paused) {
    if (paused == _paused)
        return;
    _paused = paused;
    _audio.SetPaused(paused);
    _world.SendApplicationPause(paused);
}

glm::vec2 SdlApp::WindowToScreen(int x, int y) const {
    // Mouse positions come in window points; on a high-DPI display a point is several pixels.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    glm::vec2 scale(w > 0 ? static_cast<float>(_drawable.x) / static_cast<float>(w) : 1.0f,
                    h > 0 ? static_cast<float>(_drawable.y) / static_cast<float>(h) : 1.0f);
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(_drawable.y) - static_cast<float>(y) * scale.y};
}

void SdlApp::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _closing = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_KEYDOWN:
            // A held key plays once; its repeats would run a move again and again. Alt and the
            // system key belong to the desktop's own shortcuts.
            if (event.key.repeat != 0 || (event.key.keysym.mod & (KMOD_ALT | KMOD_GUI)))
                break;
            if (const std::optional<KeyCode> key = KeyOf(event.key.keysym.sym))
                Input::QueueKey({*key, (event.key.keysym.mod & KMOD_SHIFT) != 0,
                                 (event.key.keysym.mod & KMOD_CTRL) != 0});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; their mouse copies would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::QueuePress(WindowToScreen(event.button.x, event.button.y));
            } else {
                Input::QueueRelease(WindowToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::QueueMove(WindowToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void SdlApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _closing = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false);
            break;
        default:
            break;
    }
}

void SdlApp::HandleFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID)
        return;  // a copy of a mouse event, already handled as one
    bool first = _fingerDown && event.fingerId == _finger;
    if (event.type == SDL_FINGERDOWN && !_fingerDown) {
        _fingerDown = true;
        _finger = event.fingerId;
        first = true;
    }
    if (!first && !Input::multiTouchEnabled)
        return;
    // Finger positions are normalised to the window.
    glm::vec2 p(event.x * static_cast<float>(_drawable.x),
                static_cast<float>(_drawable.y) * (1.0f - event.y));
    if (event.type == SDL_FINGERDOWN) {
        Input::QueuePress(p);
    } else if (event.type == SDL_FINGERUP) {
        Input::QueueRelease(p);
        if (first)
            _fingerDown = false;
    } else {
        Input::QueueMove(p);
    }
}

}  // namespace Engine
