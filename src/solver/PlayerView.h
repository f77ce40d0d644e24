#pragma once

#include <string>
#include <vector>

namespace Zephyrtiles {

class VocabularyController;

// What a player sees of the level in play: the top card of every open cell (the cards under it
// are only counted, their letters unknown until the top card is taken), the letters in the
// slots, how far the level has to go, the tools' uses left, the currency and the lock prices. The
// planner decides from this alone, so that it can know nothing a player could not.
class PlayerView {
public:
    struct Cell {
        int index = 0;        // the cell's position in the board manager's list
        bool locked = false;  // shows its lock; no cards
        int lockCost = 0;     // the price on the lock
        int depth = 0;        // cards in the stack, the top one included
        std::string top;      // the touchable top card's letter; empty when the stack is
    };
    struct Slot {
        int index = 0;
        bool usable = false;  // open in this level: it takes cards and the check reads it
        std::string letter;   // empty when the slot is empty
    };

    std::vector<Cell> cells;           // the active cells, in board order
    std::vector<Slot> slots;           // every slot, in slot order
    std::vector<std::string> targets;  // the level's target words not found yet, in list order
    int lettersToGo = 0;  // completed letters the level still wants, as its progress shows
    int dealsLeft = 0;
    int hammersLeft = 0;
    float currency = 0.0f;
    bool canCheck = false;  // the check button takes a press now
    bool canDeal = false;   // the deal button takes a press now
    bool hasBin = false;
    // The dictionary and the target-word lookup that the check itself asks.
    const VocabularyController* vocabulary = nullptr;

    // The view of the level that the game's managers hold now.
    static PlayerView FromGame();

    int UsableSlotCount() const;
};

}  // namespace Zephyrtiles
