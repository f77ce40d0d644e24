#include "platform/storage/WebStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

namespace {

// The page's side (web/pre.js) queues the copies; before it is set up there is nothing to copy to.
void Request([[maybe_unused]] bool now) {
#if defined(__EMSCRIPTEN__)
    EM_ASM(
        {
            if (Module.zephyrtilesStorage)
                Module.zephyrtilesStorage.request($0 != 0);
        },
        now ? 1 : 0);
#endif
}

}  // namespace

void WebStorage::RequestFlush() {
    Request(false);
}

void WebStorage::FlushNow() {
    Request(true);
}

}  // namespace Engine
