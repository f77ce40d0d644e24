#pragma once

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// Tells the app-events service of every activation: at start-up and on every resume. It lives
// across scene loads.
class AppActivationController : public Engine::Component {
protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    static void Activate();
};

}  // namespace Zephyrtiles
