/*
 * Follows single letter cards out of the pool, onto a board stack, into a word slot and back. The
 * tests check that lists, parents and indexes change at once while the visible move takes time, so
 * they look at the state first and step the clock afterwards. A returned card has to come back
 * idle, with its links to cell and slot cleared, because the pool hands the same objects out
 * again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "words/WordAreaFixture.h"

namespace Zephyrtiles::Testing {
namespace {

using Letters = std::vector<std::string>;

class LetterCardTest : public WordAreaFixture {
protected:
    static LetterHandler* Handler(Engine::SceneObject* card) {
        return card->GetComponent<LetterHandler>();
    }
    // Call this right after the card's return: it expects the card to be the last in the idle
    // queue, which stops being true once another card follows it.
    static void ExpectIdle(const LetterHandler* card) {
        EXPECT_FALSE(card->gameObject()->activeSelf());
        EXPECT_EQ(card->transform()->parent(), Pool().transform());
        EXPECT_EQ(card->LastGridIndex, -1);
        EXPECT_EQ(card->LastWordAreaIndex, -1);
        EXPECT_FALSE(card->IsColliderOn());
        const auto& idle = Pool().IdleCards();
        // Calling back() on an empty queue is undefined, so an empty one yields null and fails the
        // comparison instead.
        EXPECT_EQ(idle.empty() ? nullptr : idle.back(), card->gameObject()) << "at the back";
    }
};

TEST_F(LetterCardTest, ALetterIsShownUpperCaseInTheLetterColourAndMadeTouchable) {
    LetterHandler* card = Handler(Pool().GetLetter());
    ASSERT_FALSE(card->IsColliderOn()) << "a new card cannot be touched before it has a letter";
    card->SetLetter("e");
    EXPECT_EQ(card->Letter, "E");
    EXPECT_EQ(card->GetComponent<Engine::TextMesh>()->text, "E");
    EXPECT_EQ(card->CardRenderer->material.color, DataManager::Instance->LetterColor);
    // Index counts from A as 0, so E is 4.
    EXPECT_EQ(card->Index, 4);
    EXPECT_TRUE(card->IsColliderOn());
}

TEST_F(LetterCardTest, OnlyTheTopCardIsTouchableAlsoWhileADealtCardIsStillJumping) {
    GridElementHandler& cell = Cell(0);
    ASSERT_EQ(CardLetters(cell), Letters{"C"});
    Step(0.5f);
    Engine::SceneObject* d = Pool().GetLetter();
    // The new card joins the lists and takes over the touch before its jump ends. The two
    // quarter-second steps below look at it halfway and on landing.
    cell.SetNewLetter(d, "D");
    EXPECT_EQ(*cell.LinkedLetters, (Letters{"C", "D"})) << "at once";
    EXPECT_EQ(Record(0).LinkedLetters, (Letters{"C", "D"}));
    EXPECT_EQ(Handler(d)->LastGridIndex, 0);
    EXPECT_EQ(d->transform().parent(), cell.transform());
    Step(0.25f);
    EXPECT_FALSE(Near(d->transform().position(), cell.StackPosition(1))) << "still in flight";
    EXPECT_EQ(Touchable(cell), (std::vector<bool>{false, true}));
    Step(0.25f);
    EXPECT_TRUE(Near(d->transform().position(), cell.StackPosition(1)));

    // Throwing the top card away makes the one below touchable, and the card is idle at once.
    Handler(d)->GoToBin(glm::vec3(0.0f));
    EXPECT_EQ(*cell.LinkedLetters, Letters{"C"});
    EXPECT_EQ(Touchable(cell), std::vector<bool>{true});
    ExpectIdle(Handler(d));
    EXPECT_EQ(Handler(d)->Letter, "D") << "the letter stays until the card is relabelled";
}

TEST_F(LetterCardTest, ThePoolHandsOutFirstInFirstOutAndGrowsByOneBatch) {
    // Level one took three cards of the first batch of 30.
    ASSERT_EQ(Pool().CreatedCount(), 30);
    // CAT used three cards: 30 - 3 = 27.
    ASSERT_EQ(Pool().IdleCount(), 27);
    LetterHandler* s = Cell(0).WordCards.front();
    std::vector<Engine::SceneObject*> taken;
    while (Pool().IdleCount() > 3) taken.push_back(Pool().GetLetter());
    // Copies the last three idle cards in queue order before the card from cell 0 joins them, as
    // the expected order of the next draws.
    std::vector<Engine::SceneObject*> pqr(Pool().IdleCards().begin(), Pool().IdleCards().end());
    Cell(0).ResetHandler();  // S goes back behind P, Q and R
    ExpectIdle(s);

    std::vector<Engine::SceneObject*> next;
    for (int i = 0; i < 4; ++i) next.push_back(Pool().GetLetter());
    // The returned card comes out fourth, after the three that were already waiting; a pool that
    // gave out the newest card first would start with it.
    EXPECT_EQ(next, (std::vector<Engine::SceneObject*>{pqr[0], pqr[1], pqr[2], s->gameObject()}));
    for (Engine::SceneObject* card : next) {
        EXPECT_TRUE(card->activeSelf());
        EXPECT_EQ(card->transform().parent(), nullptr);
    }
    EXPECT_EQ(Pool().CreatedCount(), 30);

    // Request 31 of the level: the pool is dry and makes one more batch.
    ASSERT_EQ(Pool().IdleCount(), 0);
    Pool().GetLetter();
    EXPECT_EQ(Pool().CreatedCount(), 60);
    // The new batch adds 30 cards and one of them is handed out at once, which leaves 29.
    EXPECT_EQ(Pool().IdleCount(), 29);

    Frames(2);
    // Idle cards are inactive, so the search has to include inactive objects for the total to
    // reach the created count.
    auto cards = world().FindObjectsOfType<LetterHandler>(true);
    EXPECT_EQ(static_cast<int>(cards.size()), Pool().CreatedCount()) << "no card is destroyed";
}

TEST_F(LetterCardTest, MovingIntoASlotTakesTheCardOffItsStackAtOnce) {
    GridElementHandler& cell = Cell(1);
    LetterHandler* a = cell.WordCards.back();
    Step(0.5f);
    // Slots 0 to 3 are open and empty on level 1; slot 4 is locked and was never set.
    ASSERT_EQ(SlotLetters(), (Letters{"", "", "", "", "-"}));

    // SlotLetters shows "-" for a slot that has no letter value and an empty string for one that
    // is open but empty. The card leaves its stack here, before the slot is told of it by the
    // calls below.
    a->GoToTarget(&Slot(1));
    EXPECT_TRUE(cell.WordCards.empty());
    EXPECT_TRUE(Record(1).LinkedLetters.empty());
    EXPECT_EQ(a->transform()->parent(), Slot(1).transform());
    a->SetLastWordAreaIndex(1);
    EXPECT_EQ(a->LastGridIndex, -1);
    EXPECT_EQ(a->LastWordAreaIndex, 1);
    Slot(1).SetCurrentLetter(a);
    Slot(1).SetLetter(a->Letter);
    EXPECT_EQ(SlotLetters(), (Letters{"", "A", "", "", "-"}))
        << "a card from the board frees no slot";
    // The slot already holds the letter while the card is still on its way; only the position
    // waits for the move to end.
    Step(0.1f);
    EXPECT_FALSE(Near(a->transform()->position(), Slot(1).LetterTransform->position()));
    Step(0.5f);
    EXPECT_TRUE(Near(a->transform()->position(), Slot(1).LetterTransform->position()));

    // A move to another slot frees the one it stood in; throwing it away empties its slot.
    Place(a, Slot(3));
    EXPECT_EQ(SlotLetters(), (Letters{"", "", "", "A", "-"}));
    EXPECT_FALSE(Slot(1).IsFull);
    a->GoToBin(glm::vec3(0.0f));
    EXPECT_EQ(SlotLetters(), (Letters{"", "", "", "", "-"}));
    EXPECT_FALSE(Slot(3).IsFull);
    ExpectIdle(a);
}

TEST_F(LetterCardTest, ACompletedCardRisesThenReturnsToThePool) {
    LetterHandler* t = Cell(2).WordCards.back();
    Step(0.5f);
    Place(t, Slot(0));
    Step(0.5f);
    glm::vec3 start = t->transform()->localPosition();
    // Taken once the card stands in the slot, so the rise to completion is the only thing that can
    // change the count.
    int idle = Pool().IdleCount();

    t->GoToComplete(glm::vec3(0.0f));
    Step(0.5f);
    EXPECT_TRUE(t->gameObject()->activeSelf()) << "still rising";
    EXPECT_GT(t->transform()->localPosition().y, start.y);
    // By now 0.8 seconds have passed since GoToComplete, and the card is back in the pool.
    Step(0.3f);
    EXPECT_EQ(Pool().IdleCount(), idle + 1);
    ExpectIdle(t);
    // Unlike GoToBin, which empties the slot it leaves, completing a card keeps the slot's letter
    // and its full mark.
    EXPECT_TRUE(Slot(0).IsFull) << "the word check empties the slots itself";
    EXPECT_EQ(Slot(0).GetLetter(), "T");
}

}  // namespace
}  // namespace Zephyrtiles::Testing
