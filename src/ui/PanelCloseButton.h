#pragma once

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// Marks a canvas button as its panel's close action. Escape presses the close button of the
// panel that is shown on top, so a panel only needs this on its button to be closed by key.
class PanelCloseButton : public Engine::Component {};

}  // namespace Zephyrtiles
