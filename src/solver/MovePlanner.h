#pragma once

#include <string>

#include "solver/Move.h"
#include "solver/PlayerView.h"

namespace Zephyrtiles {

// Picks a player's next move from what the player sees. It builds the longest word that the
// slots and the top cards can spell, a target word of the level before a dictionary word, lays
// it out from slot 0 and checks it; when nothing can be spelled it uncovers cards by moving a top
// card into a free slot, deals (opening a lock first so that the new card buries nothing), and
// at last bins a top card to see the one under it. It never buys deals or hammer uses.
class MovePlanner {
public:
    Move NextMove(const PlayerView& view) const;

    // What the check would complete from the slots now: the longest leading part of their word
    // that the target-word lookup or the dictionary accepts; empty when there is none.
    static std::string CheckedWord(const PlayerView& view);
};

}  // namespace Zephyrtiles
