#pragma once

#include <vector>

namespace Engine {

class ModalPanel;

// The panels shown over the game, in the order they are drawn: which one is on top, and whether
// the pointer or the keys are theirs rather than the world's. Panels register by carrying a
// ModalPanel; the layer knows nothing else of them.
class ModalLayer {
public:
    // The shown panels, the lowest first: canvases by sorting order, then later in the hierarchy
    // on top, as they are drawn.
    static std::vector<ModalPanel*> Shown();
    // The shown panel drawn over every other; null when none is shown.
    static ModalPanel* Top();
    // Whether a shown panel keeps presses from the world.
    static bool TakesPointer();
    // The panel on top when it takes the digit keys; null otherwise.
    static ModalPanel* TakingKeys();
};

}  // namespace Engine
