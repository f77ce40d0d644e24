/*
 * Opens SDL2 and SDL2_ttf through the dynamic loader and fills the table of addresses that the
 * program's SDL calls go through. Load gathers everything in local arrays and publishes it only
 * when complete, so a failure leaves the shared state untouched.
 */
#include "platform/sdl/native/SdlLibrary.h"

#include <dlfcn.h>

namespace Engine {

namespace {

struct Entry {
    SdlLibrary::Library library;
    const char* name;
};

// Expanded from the same list as the Function enum, so kEntries[i] describes the function with
// index i.
constexpr Entry kEntries[] = {
#define ZEPHYRTILES_SDL_ENTRY(library, result, name, parameters, arguments) \
    {SdlLibrary::library, #name},
    ZEPHYRTILES_SDL_FUNCTIONS(ZEPHYRTILES_SDL_ENTRY)
#undef ZEPHYRTILES_SDL_ENTRY
};

std::string LoaderMessage() {
    // Reading the message also clears it, so it is fetched once and kept.
    const char* message = dlerror();
    return message != nullptr ? message : "no reason given";
}

}  // namespace

bool SdlLibrary::Load(std::string& error) {
    return _loaded || Load(kSdlName, kTtfName, error);
}

bool SdlLibrary::Load(const char* sdlName, const char* ttfName, std::string& error) {
    // Opened for good: SDL keeps threads and handlers that outlive any moment to close it.
    const char* names[] = {sdlName, ttfName};
    void* handles[2] = {};
    for (int i = 0; i < 2; ++i) {
        handles[i] = dlopen(names[i], RTLD_NOW | RTLD_LOCAL);
        if (handles[i] == nullptr) {
            error = std::string("cannot load ") + names[i] + ": " + LoaderMessage();
            return false;
        }
    }
    void* found[kFunctionCount] = {};
    for (int i = 0; i < kFunctionCount; ++i) {
        // Drops any older message, so that LoaderMessage speaks of this lookup.
        dlerror();
        found[i] = dlsym(handles[kEntries[i].library], kEntries[i].name);
        if (found[i] == nullptr) {
            error = std::string("cannot load ") + names[kEntries[i].library] + ": it lacks " +
                    kEntries[i].name + " (" + LoaderMessage() + ")";
            return false;
        }
    }
    for (int i = 0; i < kFunctionCount; ++i) _addresses[i] = found[i];
    _loaded = true;
    return true;
}

}  // namespace Engine
