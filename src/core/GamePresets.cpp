/*
 * Applies engine-wide settings once on Awake; they belong to the engine, not to this component, so
 * destroying it does not undo them.
 */
#include "core/GamePresets.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "platform/services/Debug.h"

namespace Zephyrtiles {

void GamePresets::Awake() {
    Engine::Debug::logEnabled = false;
    Engine::Input::multiTouchEnabled = false;
    Engine::Application::targetFrameRate = 60;
    Engine::Screen::sleepTimeout = Engine::SleepTimeout::NeverSleep;
}

}  // namespace Zephyrtiles
