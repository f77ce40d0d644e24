#pragma once

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {

// The game scene on the fixture word area: five slots of cell size 1, all active, slot 4 with
// LockLevelCount 3; the three levels have LevelIndex 1 (CAT), 2 and 3.
class WordAreaFixture : public BoardFixture {
protected:
    static WordAreaManager& Words() { return *WordAreaManager::Instance; }
    static WordHandler& Slot(int index) { return *At(Words().WordHandlers, index); }
    static WordAreaCard& SlotRecord(int index) {
        return At(LevelManager::instance->WordAreaData->wordAreaGrid.WordAreaCards, index);
    }
    // Each slot's letter: the letter, "" once emptied, "-" while never set.
    static std::vector<std::string> SlotLetters() {
        std::vector<std::string> letters;
        for (const WordHandler* slot : Words().WordHandlers)
            letters.push_back(slot->GetLetter().value_or("-"));
        return letters;
    }

    // What the touch dispatcher does to put a card into an empty slot.
    static void Place(LetterHandler* card, WordHandler& slot) {
        card->GoToTarget(&slot);
        card->SetLastWordAreaIndex(slot.Index);
        slot.SetCurrentLetter(card);
        slot.SetLetter(card->Letter);
    }
    // The top card of a board cell, moved into a slot.
    static LetterHandler* PlaceFromCell(int cell, WordHandler& slot) {
        LetterHandler* card = Cell(cell).WordCards.back();
        Place(card, slot);
        return card;
    }
};

}  // namespace Zephyrtiles::Testing
