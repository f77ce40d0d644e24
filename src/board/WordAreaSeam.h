#pragma once

namespace Engine {
class Transform;
}

namespace Zephyrtiles {

class WordHandler;  // a word-area slot; it comes with the word area

// What a letter card asks of the word area when it leaves a slot or moves into one. The word
// area installs its implementation; until then the null one leaves every slot alone and offers
// no slot to move into.
class WordAreaSeam {
public:
    virtual ~WordAreaSeam() = default;

    // The word-area manager's ResetWordArea: frees the slot a card leaves for another slot.
    virtual void ResetWordArea(int lastWordAreaIndex) = 0;
    // ResetLetter on the slot at this index of the word-area manager: its card was thrown away.
    virtual void ResetLetter(int wordAreaIndex) = 0;
    // The slot's own transform (the card's new parent), or null when there is no such slot.
    virtual Engine::Transform* SlotTransform(WordHandler* slot) = 0;
    // The slot's LetterTransform, the point the card lands on.
    virtual Engine::Transform* LetterTransform(WordHandler* slot) = 0;

    static WordAreaSeam& Current();
    // Null restores the null word area.
    static void Install(WordAreaSeam* seam);
};

}  // namespace Zephyrtiles
