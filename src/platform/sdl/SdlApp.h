#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/sdl/SdlAudio.h"

namespace Engine {

class SceneRenderer;
class World;

struct SdlAppOptions {
    int width = 540;
    int height = 960;
    std::string title = "Zephyrtiles";
    std::filesystem::path fontPath = "assets/fonts/DejaVuSans-Bold.ttf";
    // A player must see the window, so a video driver that shows nothing (SDL's dummy and
    // offscreen drivers, which SDL falls back to without a display) is refused. Tests of the
    // loop's input and lifecycle, which no driver changes, accept one.
    bool acceptInvisibleWindow = false;
};

// Window mode: a resizable window that draws the world every frame and feeds it input (pointer,
// fingers and keys) and the application's lifecycle. Run returns when the window is closed or the
// game asks to quit, having sent the pause notification first so that progress is saved; 0 then,
// 2 when no window a player can see opens (with a message pointing at headless mode). The first
// window fits the display's usable area, keeping the asked size's aspect ratio. Frames are paced
// to Application::targetFrameRate whatever the renderer says of vsync. Escape is a key like the
// others: the game takes it.
class SdlApp {
public:
    static int Run(World& world, const SdlAppOptions& options);
#if defined(__EMSCRIPTEN__)
    // The page is being hidden (or left) or shown again: the game pauses and its save is copied
    // to the browser's storage at once, as a hidden page's loop may get no further turn.
    static void PageHidden(bool hidden);
#endif

    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

private:
    SdlApp(World& world, const SdlAppOptions& options);

    bool Open(std::string& error);
    int Loop();
    void BeginLoop();
    // One turn of the loop; false once the window closes or the game quits (paused then).
    bool Step();
    void EndLoop();
    void ApplySleepTimeout();
    void UpdateScreenSize();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void SetPaused(bool paused);
    glm::vec2 WindowToScreen(int x, int y) const;
    void PaceFrame(Uint64 frameStart) const;

    World& _world;
    SdlAppOptions _options;
    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SceneRenderer> _scene;
    SdlAudio _audio;
    bool _paused = false;
    bool _closing = false;
    bool _fingerDown = false;
    SDL_FingerID _finger = 0;
    int _sleepTimeout = 0;
    glm::ivec2 _drawable{0};
    std::function<void()> _previousDraw;
    Uint64 _last = 0;
    float _deltaTime = 0;
#if defined(__EMSCRIPTEN__)
    // In the browser the page calls the turns, and Run returns once the loop is set up.
    void StartPageLoop();
    static inline SdlApp* _page = nullptr;
#endif
};

}  // namespace Engine
