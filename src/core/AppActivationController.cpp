/*
 * Reports an activation on Awake and on each resume, initialising the app-events service first if
 * that has not happened yet.
 */
#include "core/AppActivationController.h"

#include "platform/scene/World.h"
#include "platform/services/AppEventsService.h"

namespace Zephyrtiles {

void AppActivationController::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
    Activate();
}

void AppActivationController::OnApplicationPause(bool paused) {
    if (!paused)
        Activate();
}

void AppActivationController::Activate() {
    if (Engine::AppEventsService::IsInitialized()) {
        Engine::AppEventsService::ActivateApp();
    } else {
        // Activation is passed as the callback, not sent right after Init.
        Engine::AppEventsService::Init([] { Engine::AppEventsService::ActivateApp(); });
    }
}

}  // namespace Zephyrtiles
