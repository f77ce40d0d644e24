#pragma once

#include <string>

#include "solver/Move.h"
#include "solver/PlayerView.h"

namespace Zephyrtiles {

// Picks a player's next move from what the player sees. It builds the longest target word that
// the slots and the top cards can spell, lays it out from slot 0 and checks it. With no target
// in reach it uncovers a card by moving a top card into a free slot, else builds the longest
// dictionary word; with nothing to spell it deals (opening a lock first so that the new card
// buries nothing), and at last bins a top card to see the one under it. With every target found
// it deals on until one word can finish the level, when that word is short enough to wait for.
// It never buys deals or hammer uses.
class MovePlanner {
public:
    Move NextMove(const PlayerView& view) const;

    // What the check would complete from the slots now: the longest leading part of their word
    // that the target-word lookup or the dictionary accepts; empty when there is none.
    static std::string CheckedWord(const PlayerView& view);
    // Whether the slots and the top cards together can spell any word: a target word or a
    // dictionary word, or the slots' word as it stands.
    static bool CanSpellAWord(const PlayerView& view);
};

}  // namespace Zephyrtiles
