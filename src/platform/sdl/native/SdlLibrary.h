/*
 * Keeps one list of SDL functions and the table of their loaded addresses. The list is a macro
 * that applies X to each row, and it is expanded three times: into the Function enum here, into
 * the table of names that Load looks up, and into the forwarding functions of SdlEntryPoints.cpp.
 * As the enum and the name table follow the same row order, one index serves for a function's name
 * and its address. Load must succeed before the first forwarded call. The state is static, shared
 * by the whole program, and nothing unloads it.
 */
#pragma once

#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

// Every SDL2 and SDL2_ttf function the backend calls: library, return type, name, parameters and
// the arguments that pass them on. A function the backend starts to call joins this list (the
// program's link names any that is missing).
#define ZEPHYRTILES_SDL_FUNCTIONS(X)                                                               \
    X(kSdl, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))                            \
    X(kSdl, SDL_Surface*, SDL_ConvertSurfaceFormat,                                                \
      (SDL_Surface * src, Uint32 format, Uint32 flags), (src, format, flags))                      \
    X(kSdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,                                          \
      (Uint32 flags, int w, int h, int depth, Uint32 format), (flags, w, h, depth, format))        \
    X(kSdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),     \
      (window, index, flags))                                                                      \
    X(kSdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))         \
    X(kSdl, SDL_Texture*, SDL_CreateTextureFromSurface,                                            \
      (SDL_Renderer * renderer, SDL_Surface * surface), (renderer, surface))                       \
    X(kSdl, SDL_Window*, SDL_CreateWindow,                                                         \
      (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))   \
    X(kSdl, void, SDL_Delay, (Uint32 ms), (ms))                                                    \
    X(kSdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))                      \
    X(kSdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))                          \
    X(kSdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))                              \
    X(kSdl, void, SDL_DisableScreenSaver, (void), ())                                              \
    X(kSdl, void, SDL_EnableScreenSaver, (void), ())                                               \
    X(kSdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))                             \
    X(kSdl, const char*, SDL_GetCurrentVideoDriver, (void), ())                                    \
    X(kSdl, int, SDL_GetDisplayUsableBounds, (int display, SDL_Rect* rect), (display, rect))       \
    X(kSdl, const char*, SDL_GetError, (void), ())                                                 \
    X(kSdl, Uint64, SDL_GetPerformanceCounter, (void), ())                                         \
    X(kSdl, Uint64, SDL_GetPerformanceFrequency, (void), ())                                       \
    X(kSdl, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h),             \
      (renderer, w, h))                                                                            \
    X(kSdl, Uint32, SDL_GetTicks, (void), ())                                                      \
    X(kSdl, int, SDL_GetWindowBordersSize,                                                         \
      (SDL_Window * window, int* top, int* left, int* bottom, int* right),                         \
      (window, top, left, bottom, right))                                                          \
    X(kSdl, int, SDL_GetWindowDisplayIndex, (SDL_Window * window), (window))                       \
    X(kSdl, Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))                           \
    X(kSdl, void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))        \
    X(kSdl, void, SDL_HapticClose, (SDL_Haptic * haptic), (haptic))                                \
    X(kSdl, SDL_Haptic*, SDL_HapticOpen, (int device), (device))                                   \
    X(kSdl, int, SDL_HapticRumbleInit, (SDL_Haptic * haptic), (haptic))                            \
    X(kSdl, int, SDL_HapticRumblePlay, (SDL_Haptic * haptic, float strength, Uint32 length),       \
      (haptic, strength, length))                                                                  \
    X(kSdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))                                       \
    X(kSdl, SDL_bool, SDL_IntersectRect, (const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* out),    \
      (a, b, out))                                                                                 \
    X(kSdl, int, SDL_LockSurface, (SDL_Surface * surface), (surface))                              \
    X(kSdl, Uint32, SDL_MapRGBA,                                                                   \
      (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (format, r, g, b, a))   \
    X(kSdl, int, SDL_NumHaptics, (void), ())                                                       \
    X(kSdl, SDL_AudioDeviceID, SDL_OpenAudioDevice,                                                \
      (const char* device, int capture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,     \
       int changes),                                                                               \
      (device, capture, desired, obtained, changes))                                               \
    X(kSdl, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause), (dev, pause))          \
    X(kSdl, int, SDL_PollEvent, (SDL_Event * event), (event))                                      \
    X(kSdl, void, SDL_PumpEvents, (void), ())                                                      \
    X(kSdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))                                      \
    X(kSdl, int, SDL_RenderCopyF,                                                                  \
      (SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Rect* from, const SDL_FRect* to), \
      (renderer, texture, from, to))                                                               \
    X(kSdl, int, SDL_RenderFillRects, (SDL_Renderer * renderer, const SDL_Rect* rects, int n),     \
      (renderer, rects, n))                                                                        \
    X(kSdl, int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer))                           \
    X(kSdl, void, SDL_RenderGetClipRect, (SDL_Renderer * renderer, SDL_Rect * rect),               \
      (renderer, rect))                                                                            \
    X(kSdl, SDL_bool, SDL_RenderIsClipEnabled, (SDL_Renderer * renderer), (renderer))              \
    X(kSdl, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))                        \
    X(kSdl, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),           \
      (renderer, rect))                                                                            \
    X(kSdl, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode),        \
      (renderer, mode))                                                                            \
    X(kSdl, int, SDL_SetRenderDrawColor,                                                           \
      (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))       \
    X(kSdl, int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha))   \
    X(kSdl, int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode),             \
      (texture, mode))                                                                             \
    X(kSdl, int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode mode),             \
      (texture, mode))                                                                             \
    X(kSdl, void, SDL_SetWindowIcon, (SDL_Window * window, SDL_Surface * icon), (window, icon))    \
    X(kSdl, void, SDL_SetWindowPosition, (SDL_Window * window, int x, int y), (window, x, y))      \
    X(kSdl, void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h))          \
    X(kSdl, void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))                           \
    X(kSdl, int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout))         \
    X(kTtf, void, TTF_CloseFont, (TTF_Font * font), (font))                                        \
    X(kTtf, int, TTF_FontHeight, (const TTF_Font* font), (font))                                   \
    X(kTtf, int, TTF_Init, (void), ())                                                             \
    X(kTtf, TTF_Font*, TTF_OpenFont, (const char* file, int size), (file, size))                   \
    X(kTtf, void, TTF_Quit, (void), ())                                                            \
    X(kTtf, SDL_Surface*, TTF_RenderUTF8_Blended,                                                  \
      (TTF_Font * font, const char* text, SDL_Color c), (font, text, c))                           \
    X(kTtf, SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped,                                          \
      (TTF_Font * font, const char* text, SDL_Color c, Uint32 wrap), (font, text, c, wrap))        \
    X(kTtf, int, TTF_SetFontSize, (TTF_Font * font, int size), (font, size))                       \
    X(kTtf, void, TTF_SetFontWrappedAlign, (TTF_Font * font, int align), (font, align))            \
    X(kTtf, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),                \
      (font, text, w, h))

namespace Engine {

// SDL2 and SDL2_ttf opened when something first needs them (a window, a screenshot), not when
// the program starts: they bring some sixty libraries with them, and a headless run that draws
// nothing needs none. The program links entry points of the same names that call through here
// (SdlEntryPoints.cpp); the tests link the libraries themselves, and loading finds them there.
class SdlLibrary {
public:
    // The values are indexes: Load keeps its names and handles in arrays with SDL2 at 0 and
    // SDL2_ttf at 1, and picks the handle for a function by this number. Changing the order here
    // without changing those arrays would look functions up in the wrong library and name the
    // wrong one in the error.
    enum Library { kSdl, kTtf };
    // One enumerator for each row of the list, counted from 0: SDL_CloseAudioDevice is 0,
    // SDL_ConvertSurfaceFormat is 1, and so on. A row put in the middle shifts the numbers after
    // it, which does no harm as long as the other tables are built from the same list and code
    // uses the names rather than the numbers.
    enum Function {
// Only the name column matters here; the other columns are accepted because each expansion of the
// list passes all five. The k_ prefix keeps the enumerators distinct from the SDL functions, whose
// names they would otherwise hide inside the class, and the entry points paste the same prefix to
// find them.
#define ZEPHYRTILES_SDL_INDEX(library, result, name, parameters, arguments) k_##name,
        // Each row ends in a comma, so kFunctionCount can follow directly and takes the next
        // value, the number of rows. It sizes the address table and bounds the loops in Load, so
        // it has to stay last. The helper macro is undefined after use, while the list itself
        // stays defined for the source files that expand it.
        ZEPHYRTILES_SDL_FUNCTIONS(ZEPHYRTILES_SDL_INDEX)
#undef ZEPHYRTILES_SDL_INDEX
            kFunctionCount
    };

    // Opens both libraries and finds every function; once done it stays done. False with one
    // line naming the library and what the loader said, when one cannot be opened or lacks a
    // function; the caller reports it and goes on without SDL.
    static bool Load(std::string& error);
    // The same from libraries of these names, tried even when loaded already (the tests' way to
    // see a failure); a failure leaves what was loaded as it was.
    static bool Load(const char* sdlName, const char* ttfName, std::string& error);
    // True only once both libraries were opened and every function was found. Nothing sets it
    // back, so a later failed Load with other names leaves it true, and the earlier addresses stay
    // in use.
    static bool loaded() {
        return _loaded;
    }
    // A function found by Load; the entry points call it.
    static void* Address(Function function) {
        // Null until a Load has succeeded; the entry points check for that and abort with the
        // function's name. The index is not checked: kFunctionCount is a bound, not a function,
        // and would read past the end. The caller casts the result back to the function's own
        // type, since the table holds plain void pointers.
        return _addresses[function];
    }

    // The name with the major version is the one that runtime packages install; the bare
    // libSDL2.so usually comes only with the development files. Without a slash in it, the loader
    // searches its usual library folders.
    static constexpr const char* kSdlName = "libSDL2-2.0.so.0";
    // Opened second, after SDL2, which this library itself depends on. Load needs both: if this
    // one is missing, SDL2 alone does not count as loaded.
    static constexpr const char* kTtfName = "libSDL2_ttf-2.0.so.0";

private:
    // Set as the last step of Load, after the addresses are in place. The one-argument Load
    // returns at once when it is true; the other ignores it and opens the given libraries again.
    // Being inline, it is a single variable however many source files include this header.
    static inline bool _loaded = false;
    // Indexed by Function. It is zeroed before any constructor of a global object runs, so even an
    // SDL call made that early finds null and not a stray address. Load copies into it only after
    // every lookup has succeeded, so the entries are either all null or all set, and a second
    // successful Load replaces the whole set.
    static inline void* _addresses[kFunctionCount] = {};
};

}  // namespace Engine
