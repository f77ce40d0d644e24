#pragma once

#include <string>

namespace Zephyrtiles {

// One move of a player, as the planner chooses it: which card goes where, or which button or
// lock to tap. Cells and slots are named by their Index.
class Move {
public:
    enum class Kind {
        None,     // nothing left that can help: the level cannot be won from here
        Wait,     // a button is still animating; ask again later
        Take,     // the top card of `cell`, or the card in `fromSlot`, into the empty `toSlot`
        Swap,     // the cards in `fromSlot` and `toSlot` trade places
        Bin,      // the top card of `cell`, or the card in `fromSlot`, into the bin
        Hammer,   // strike the card in `fromSlot`
        Check,    // press the check button
        Deal,     // press the deal button
        BuyLock,  // pay the lock on `cell`
    };

    Kind kind = Kind::None;
    int cell = -1;
    int fromSlot = -1;
    int toSlot = -1;
    std::string letter;  // the card's letter, for a move that handles a card
    std::string word;    // the word the move works towards, when there is one

    // One line a person can read, e.g. "take A from cell 12 to slot 0 (for CAT)".
    std::string Describe() const;
    static const char* KindName(Kind kind);

    friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace Zephyrtiles
