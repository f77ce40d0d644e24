#include "platform/storage/WebStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

// The page's side (web/pre.js) queues the copies; before it is set up there is nothing to copy to.
void WebStorage::RequestFlush() {
#if defined(__EMSCRIPTEN__)
    EM_ASM({
        if (Module.zephyrtilesStorage)
            Module.zephyrtilesStorage.request(false);
    });
#endif
}

void WebStorage::FlushNow() {
#if defined(__EMSCRIPTEN__)
    EM_ASM({
        if (Module.zephyrtilesStorage)
            Module.zephyrtilesStorage.request(true);
    });
#endif
}

}  // namespace Engine
