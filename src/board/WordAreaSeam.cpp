/*
 * Holds the one word-area implementation that callers reach through Current, starting with a null
 * object so that Current can return a reference from the outset.
 */
#include "board/WordAreaSeam.h"

namespace Zephyrtiles {

namespace {

class NullWordArea final : public WordAreaSeam {
public:
    void ResetWordArea(int /*lastWordAreaIndex*/) override {}
    void ResetLetter(int /*wordAreaIndex*/) override {}
    Engine::Transform* SlotTransform(WordHandler* /*slot*/) override { return nullptr; }
    Engine::Transform* LetterTransform(WordHandler* /*slot*/) override { return nullptr; }
};

NullWordArea nullWordArea;
WordAreaSeam* installed = &nullWordArea;

}  // namespace

WordAreaSeam& WordAreaSeam::Current() {
    return *installed;
}

void WordAreaSeam::Install(WordAreaSeam* seam) {
    // The seam is not owned, so it must outlive its installation.
    installed = seam != nullptr ? seam : &nullWordArea;
}

}  // namespace Zephyrtiles
