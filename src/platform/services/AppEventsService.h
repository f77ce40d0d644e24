#pragma once

#include <functional>

namespace Engine {

// The social app-events service: initialised once per process, then told of app activations.
// Its calls are recorded through the analytics sink ({"event": "appEvents.init"} and
// {"event": "appEvents.activateApp"}).
class AppEventsService {
public:
    static bool IsInitialized();
    static void Init(std::function<void()> done);
    static void ActivateApp();
    static void ResetForTests();
};

}  // namespace Engine
