#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "solver/Move.h"
#include "solver/MoveTargets.h"

namespace Zephyrtiles {

// What the tip button shows: the planner's next move, pointed out with the tutorial's hand on
// each object to tap in turn (the card, then the slot). The hand follows its object and moves
// on when the player taps it; a tap anywhere else on the board ends the tip. With no move left
// the HUD's notice says so instead.
class TipGuide : public Engine::Component {
public:
    static inline TipGuide* instance = nullptr;

    float noMoveSeconds = 2.0f;  // how long the notice says there is no move

    static inline const std::string kNoMoveText = "No move left to show";

    // Points out the next move; true when one is shown, the only case worth paying for. False
    // while the tutorial runs, while a tip already shows (it is still right), while the board
    // is busy, and when there is no move (then the text says so).
    bool ShowNextMove();
    void EndTip();
    bool Showing() const { return !_targets.empty(); }
    // The objects still to tap, the one the hand is on first.
    std::vector<std::string> PointedNames() const;
    // The object the hand is beside; null when no tip shows.
    Engine::SceneObject* PointedObject() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // What the caption says at each target of the move.
    static std::vector<std::string> Captions(Move::Kind kind,
                                             const std::vector<MoveTargets::Target>& targets);

    std::vector<MoveTargets::Target> _targets;
    std::vector<std::string> _captions;
    std::size_t _next = 0;
};

}  // namespace Zephyrtiles
