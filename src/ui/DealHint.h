#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Zephyrtiles {

// Says once per player how the deal helps, the first time the player is stuck: for a moment,
// with the buttons free and no panel up, neither the slots nor the top cards can spell a word.
// That it was shown is kept in the preference store, so that it never comes again.
class DealHint : public Engine::Component {
public:
    static inline const std::string kShownKey = "DealHintShown";
    static inline const std::string kText =
        "Stuck? Leave letters in the slots and deal: the deals bring the rest of a word around "
        "them";

    float stuckSeconds = 1.5f;  // how long the board must stay stuck before the hint

    static bool Shown();

protected:
    void Update() override;

private:
    std::string _seen;  // what the board and slots showed when last judged
    bool _stuck = false;
    double _stuckSince = 0.0;
};

}  // namespace Zephyrtiles
