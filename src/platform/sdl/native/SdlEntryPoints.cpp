// The SDL2 and SDL2_ttf functions the backend calls, defined in the program in place of the
// libraries, which it does not link: each calls the library's own, found by SdlLibrary::Load.
// Only the program links this; anything that links the libraries themselves must not.
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/native/SdlLibrary.h"

namespace {

void* Resolved(Engine::SdlLibrary::Function function, const char* name) {
    void* address = Engine::SdlLibrary::Address(function);
    if (address == nullptr) {
        // A call that no Load came before: a fault of the program, not of the machine.
        std::fprintf(stderr, "zephyrtiles: %s called before SDL was loaded\n", name);
        std::abort();
    }
    return address;
}

}  // namespace

extern "C" {
#define ZEPHYRTILES_SDL_ENTRY_POINT(library, result, name, parameters, arguments)               \
    result SDLCALL name parameters {                                                            \
        return reinterpret_cast<decltype(&name)>(Resolved(Engine::SdlLibrary::k_##name, #name)) \
            arguments;                                                                          \
    }
ZEPHYRTILES_SDL_FUNCTIONS(ZEPHYRTILES_SDL_ENTRY_POINT)
#undef ZEPHYRTILES_SDL_ENTRY_POINT
}
