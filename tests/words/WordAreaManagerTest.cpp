/*
 * Runs the word area inside the game scene: building and locking the slots, reading the word off
 * them, saving, restoring and emptying them. Tests fill slots with SetLetter alone or with a real
 * card through PlaceFromCell, then compare the slot with its record in the level data and, for
 * saves, with the file. A slot's letter has three states that much here depends on: never set
 * (nullopt), emptied (an empty string) and a letter. Edits to assets take effect only once Restart
 * or PlayLevel has loaded the scene again.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "data/DataManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "scenes/GameStateReport.h"
#include "words/WordAreaFixture.h"

namespace Zephyrtiles::Testing {
namespace {

using Letters = std::vector<std::string>;

class WordAreaManagerTest : public WordAreaFixture {
protected:
    // The word-area save file as written last.
    static nlohmann::json SavedSlots() {
        // Opened anew on each call, so the result is what the last save wrote and not the live
        // slots.
        std::ifstream in(DataManager::Instance->WordAreaFilePath());
        nlohmann::json json;
        in >> json;
        return json["WordAreaCards"];
    }
    // Whether the touch ray at the slot's centre hits that slot.
    static bool RayHits(const WordHandler& slot) {
        Engine::Camera* camera = Engine::Camera::main();
        glm::vec3 screen = camera->WorldToScreenPoint(slot.transform()->position());
        Engine::RaycastHit hit;
        // The raycast has to come first because it fills the hit that the other two conditions
        // read. A ray that passes through the slot and strikes something behind it counts as a
        // miss too.
        return Engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit) &&
               hit.gameObject() == slot.gameObject() && hit.tag() == "WordArea";
    }
};

TEST_F(WordAreaManagerTest, TheSlotsAreBuiltInOrderUnderTheContainerBeforeTheBoard) {
    ASSERT_EQ(Words().WordHandlers.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const WordHandler& slot = Slot(i);
        EXPECT_EQ(slot.Index, i);
        EXPECT_EQ(slot.name(), "GridElement_0_" + std::to_string(i));
        EXPECT_EQ(slot.transform()->parent(), Words().WordAreaContainer);
        // Five slots of size 1 with Column 5: origin z 2.5, so the row runs from -2.5 to 1.5.
        EXPECT_TRUE(Near(slot.transform()->localPosition(),
                         glm::vec3(0.0f, 0.0f, static_cast<float>(i) - 2.5f)));
    }
    EXPECT_EQ(Words().WordAreaContainer->name(), "WordAreaContainer");
    EXPECT_TRUE(Near(Words().WordAreaContainer->localScale(), glm::vec3(1.0f)));
    // The container is turned so that slot 0 is the leftmost on screen.
    EXPECT_LT(Slot(0).transform()->position().x, Slot(1).transform()->position().x);
    EXPECT_EQ(Words().GoldFactor, 5);
}

TEST_F(WordAreaManagerTest, ASlotIsLockedBelowItsLevelAndOpenFromIt) {
    // The list index counts from 0 and LevelIndex from 1, so list index 2 is LevelIndex 3, the
    // first that reaches the slot's lock level of 3.
    struct Case {
        int levelListIndex;
        bool locked;
    };
    // LevelIndex 1, 2 and 3; slot 4 opens on level 3.
    const Case cases[] = {{0, true}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("LevelIndex " + std::to_string(c.levelListIndex + 1));
        PlayLevel(c.levelListIndex);
        ASSERT_EQ(LevelManager::instance->currentLevel->LevelDatas.LevelIndex,
                  c.levelListIndex + 1);
        // Fetched after PlayLevel in each round, so that it is the slot of the level just loaded.
        WordHandler& slot = Slot(4);
        EXPECT_EQ(slot.LockLevelCount, 3);
        EXPECT_EQ(slot.LockText->text, c.locked ? "Level 3" : "");
        EXPECT_EQ(slot.IsColliderOn(), !c.locked);
        EXPECT_EQ(RayHits(slot), !c.locked) << "a locked slot lets the touch ray pass";
        // The open neighbour must be hit in every case; otherwise a ray that never hits anything
        // would pass for a locked slot.
        EXPECT_TRUE(RayHits(Slot(3)));
        EXPECT_EQ(Slot(3).LockText->text, "") << "an open slot keeps the template's text";
        // Loading leaves a locked slot's letter unset but gives an open one the empty string, and
        // reading the word depends on that difference.
        EXPECT_EQ(slot.GetLetter(), c.locked ? std::nullopt : std::optional<std::string>(""));
        EXPECT_EQ(Words().GetActiveHandlerCount(), c.locked ? 4 : 5);
        EXPECT_EQ(GameStateReport::Build()["slots"][4]["locked"], c.locked);
    }
}

TEST_F(WordAreaManagerTest, ASavedFullSlotIsRestoredWithItsCardAtTheLetterPoint) {
    Step(0.5f);
    // Moves the card without the touch dispatcher; the slot, its record and the card's own index
    // are all set by the helper.
    PlaceFromCell(0, Slot(2));  // C
    Slot(4).SetLetter("s");     // the record of a slot that is locked on level 1
    DataManager::Instance->SaveEverything();
    Restart();

    // Looked up only after the restart, so these checks see the restored slot and a restored card
    // rather than the ones filled above.
    WordHandler& slot = Slot(2);
    EXPECT_TRUE(slot.IsFull);
    EXPECT_EQ(slot.GetLetter(), "C");
    ASSERT_NE(slot.CurrentLetterHandler, nullptr);
    const LetterHandler& card = *slot.CurrentLetterHandler;
    EXPECT_EQ(card.Letter, "C");
    // A card is either in a slot or on the board: with the slot's index set, its grid index has to
    // be -1.
    EXPECT_EQ(card.LastWordAreaIndex, slot.Index);
    EXPECT_EQ(card.LastGridIndex, -1);
    EXPECT_TRUE(card.gameObject()->activeSelf());
    EXPECT_EQ(card.transform()->parent(), slot.transform());
    // The card is a child of the slot but sits at the slot's letter point, so its world position
    // is compared with that point and not with the slot's origin.
    EXPECT_TRUE(Near(card.transform()->position(), slot.LetterTransform->position()));
    EXPECT_TRUE(card.IsColliderOn());
    EXPECT_TRUE(Cell(0).WordCards.empty()) << "the card left the board with the save";
    EXPECT_EQ(Words().GetWordFromWordArea(), "") << "slot 0 is empty and ends the word";

    // A locked slot restores nothing and keeps its record, saved again as it was (the word area
    // belongs to this level: another level starts on an empty one).
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "read back" : "saved and read back again");
        EXPECT_EQ(Slot(4).GetLetter(), std::nullopt);
        EXPECT_FALSE(Slot(4).IsFull);
        EXPECT_EQ(Slot(4).CurrentLetterHandler, nullptr);
        // Slot and record disagree here on purpose. Were a save to copy the slot's empty state
        // over the record, the second round would find the "s" gone.
        EXPECT_TRUE(SlotRecord(4).IsFull);
        EXPECT_EQ(SlotRecord(4).Letter, "s");
        DataManager::Instance->SaveEverything();
        Restart();
    }
}

TEST_F(WordAreaManagerTest, TheWordRunsFromSlotZeroToTheFirstEmptiedSlot) {
    // "-" leaves a slot as loaded, "" empties it; a lock level of 3 locks a slot on level 1.
    struct Case {
        std::string name;
        std::vector<int> lockLevels;
        int levelListIndex;
        bool resetFirst;
        Letters letters;
        std::string word;
    };
    // The second and third cases differ only in the reset. Without it, locked slot 1 is still
    // unset and is skipped, giving CAT; with it, slot 1 holds an empty string and ends the word
    // after C. In the last case A and T are in place, but emptied slot 0 stops the word before
    // them.
    const Case cases[] = {
        {"emptied slot ends the word", {0, 0, 0, 0, 0}, 0, false, {"C", "A", "T", "", "S"}, "CAT"},
        {"never-set slots are passed over",
         {0, 3, 0, 0, 3},
         0,
         false,
         {"C", "-", "A", "T", "-"},
         "CAT"},
        {"a reset sets every slot, locked ones too",
         {0, 3, 0, 0, 3},
         0,
         true,
         {"C", "-", "A", "T", "-"},
         "C"},
        {"all five", {0, 0, 0, 0, 3}, 2, false, {"W", "O", "R", "D", "S"}, "WORDS"},
        {"empty slot 0", {0, 0, 0, 0, 3}, 0, false, {"", "A", "T", "-", "-"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lock levels must be in the asset before PlayLevel, as a slot is locked or opened
        // while the level loads.
        EditAsset("wordarea.json", [&c](nlohmann::json& area) {
            auto& cards = area["wordAreaGrid"]["WordAreaCards"];
            for (std::size_t i = 0; i < c.lockLevels.size(); ++i)
                cards[i]["LockLevelCount"] = c.lockLevels[i];
        });
        PlayLevel(c.levelListIndex);
        // Comes after the load and before the letters: it has to overwrite the unset state of the
        // locked slots, and run later it would wipe the letters.
        if (c.resetFirst)
            Words().ResetAllHandler(false);
        for (std::size_t i = 0; i < c.letters.size(); ++i) {
            WordHandler& slot = Slot(static_cast<int>(i));
            if (c.letters[i] == "")
                slot.ResetLetter();
            else if (c.letters[i] != "-")
                slot.SetLetter(c.letters[i]);
        }
        EXPECT_EQ(Words().GetWordFromWordArea(), c.word);
    }
}

TEST_F(WordAreaManagerTest, ASlotStoresItsLetterUpperCaseAndTheRecordAsGiven) {
    // Given in lower case so that the slot's "E" and the record's "e" can be told apart.
    Slot(1).SetLetter("e");
    EXPECT_EQ(Slot(1).GetLetter(), "E");
    EXPECT_TRUE(Slot(1).IsFull);
    EXPECT_EQ(SlotRecord(1).Letter, "e");
    EXPECT_TRUE(SlotRecord(1).IsFull);
    EXPECT_EQ(SlotRecord(0).Letter, "") << "only the slot's own record";
    EXPECT_EQ(Slot(1).CurrentLetterHandler, nullptr) << "the caller that moves a card sets it";

    // Clears slot and record together; the slot ends on an empty string, not back in the never-set
    // state.
    Slot(1).ResetLetter();
    EXPECT_EQ(Slot(1).GetLetter(), "");
    EXPECT_FALSE(Slot(1).IsFull);
    EXPECT_EQ(SlotRecord(1).Letter, "");
    EXPECT_FALSE(SlotRecord(1).IsFull);
}

TEST_F(WordAreaManagerTest, RestartReturnsTheSlotsCardsToThePoolAndSavesEmptySlots) {
    Step(0.5f);
    LetterHandler* c = PlaceFromCell(0, Slot(0));
    LetterHandler* t = PlaceFromCell(2, Slot(3));
    Step(0.5f);
    // Counted once both cards are in their slots, so the restart is all that changes the number
    // afterwards.
    int idle = Pool().IdleCount();
    DataManager::Instance->SaveEverything();
    // Makes sure the file held a full slot, so that the empty ones found below come from the
    // restart.
    ASSERT_EQ(SavedSlots()[0]["IsFull"], true);

    ASSERT_TRUE(PressRestart());
    // The same pointers are used after the restart because the cards go back to the pool and are
    // not destroyed.
    for (LetterHandler* card : {c, t}) {
        EXPECT_EQ(card->transform()->parent(), Pool().transform());
        EXPECT_EQ(card->LastWordAreaIndex, -1);
        EXPECT_FALSE(card->IsColliderOn());
    }
    // Back come the board's A and the slots' two cards; the redeal takes three from the front,
    // so the slots' cards still wait at the back.
    EXPECT_EQ(Pool().IdleCount(), idle + 1 + 2 - 3);
    // The sum above comes back to idle itself, so the count alone could not show that these two
    // cards returned; they are looked for by object.
    const auto& idleCards = Pool().IdleCards();
    EXPECT_NE(std::find(idleCards.begin(), idleCards.end(), c->gameObject()), idleCards.end());
    EXPECT_NE(std::find(idleCards.begin(), idleCards.end(), t->gameObject()), idleCards.end());
    EXPECT_EQ(SlotLetters(), (Letters{"", "", "", "", ""}))
        << "a reset also sets the locked slot's letter";
    // Slot, record and file must all be empty. The test does not save after the restart, so the
    // file shows that the restart did.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Slot(i).IsFull);
        EXPECT_FALSE(SlotRecord(i).IsFull);
        EXPECT_EQ(SlotRecord(i).Letter, "");
        EXPECT_EQ(SavedSlots()[static_cast<std::size_t>(i)]["IsFull"], false) << "slot " << i;
    }
    EXPECT_EQ(Words().GetWordFromWordArea(), "");
}

TEST_F(WordAreaManagerTest, TheNextLevelStartsWithEmptySlots) {
    Step(0.5f);
    PlaceFromCell(1, Slot(0));
    EventManager::instance->ClickNextButton();
    Frames(2);
    ASSERT_EQ(LevelManager::instance->currentLevel->LevelDatas.LevelIndex, 2);
    // Slot 4 is still locked on LevelIndex 2 and freshly loaded, hence "-" here, where a restart
    // of the same level leaves an empty string.
    EXPECT_EQ(SlotLetters(), (Letters{"", "", "", "", "-"}));
    EXPECT_EQ(Slot(0).CurrentLetterHandler, nullptr);
    // Nothing in the test saves, so moving on to the next level has to have written the empty
    // slots.
    EXPECT_EQ(SavedSlots()[0]["IsFull"], false);
}

TEST_F(WordAreaManagerTest, InactiveAndLockedSlotsAreNotUsable) {
    EditAsset("wordarea.json", [](nlohmann::json& area) {
        area["wordAreaGrid"]["WordAreaCards"][1]["IsActive"] = false;
    });
    Restart();
    // Slot 1 is inactive and slot 4 locked on level 1.
    EXPECT_EQ(Words().GetActiveHandlerCount(), 3);
    // An inactive slot is still created, shown and loaded.
    EXPECT_TRUE(Slot(1).gameObject()->activeInHierarchy());
    EXPECT_TRUE(Slot(1).IsColliderOn());
    EXPECT_EQ(Slot(1).GetLetter(), "");
    // Locked by hand with no reload: the count follows the slots' present state, leaving slots 2
    // and 3.
    Slot(0).IsLock = true;
    EXPECT_EQ(Words().GetActiveHandlerCount(), 2);

    // Loading the level drops the lock set by hand on slot 0, so slots 0, 2, 3 and 4 count and
    // only inactive slot 1 is left out.
    PlayLevel(2);
    EXPECT_EQ(Words().GetActiveHandlerCount(), 4) << "slot 4 is usable from level 3";
}

TEST_F(WordAreaManagerTest, TheStateLineShowsEverySlot) {
    Step(0.5f);
    PlaceFromCell(0, Slot(1));
    nlohmann::json slots = GameStateReport::Build()["slots"];
    ASSERT_EQ(slots.size(), 5u);
    // Whole objects are compared, so a missing or an extra field fails as well, while the order of
    // keys does not matter. An emptied slot and a never-set one both report a null letter;
    // "locked" is what separates slot 0 from slot 4.
    EXPECT_EQ(slots[0], nlohmann::json::parse(
                            R"({"Index": 0, "locked": false, "IsFull": false, "letter": null})"));
    EXPECT_EQ(slots[1], nlohmann::json::parse(
                            R"({"Index": 1, "locked": false, "IsFull": true, "letter": "C"})"));
    EXPECT_EQ(slots[4], nlohmann::json::parse(
                            R"({"Index": 4, "locked": true, "IsFull": false, "letter": null})"));
}

}  // namespace
}  // namespace Zephyrtiles::Testing
