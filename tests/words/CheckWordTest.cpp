/*
 * Lays letters straight into the slots, taps the check button and reads the result from the level
 * record, the slots and the state report. PlayWith comes first in each round, since it empties the
 * data directory and reopens the game, so that counts and found flags start afresh. Lay has to
 * precede the tap, because the letters are read in the middle of the press. Dictionary additions
 * go before PlayWith, so that the reopened game can load them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LevelController.h"
#include "input/DealButtonController.h"
#include "words/CheckButtonController.h"
#include "words/CheckFixture.h"

namespace Zephyrtiles::Testing {
namespace {

class CheckWordTest : public CheckFixture {};

// The targets are CAT and Tac; the dictionary also holds TAC, MOO and MOON, and A for one case.
struct CheckCase {
    const char* name;
    const char* letters;
    int completed;                   // CompletedCount after the check
    std::vector<std::string> slots;  // slots 0 to 3 afterwards ("" empty)
    // One digit per target in level order: "01" means that only Tac was found.
    const char* found;               // IsFind of CAT, Tac
};

// MOOX shows the rule: all four letters are no word, the leading three are, so MOO completes and X
// stays in slot 3 without moving up.
TEST_F(CheckWordTest, TheLongestAcceptedLeadingPartCompletesAndTheRestStays) {
    const CheckCase cases[] = {
        {"target with a letter behind it", "CATS", 3, {"", "", "", "S"}, "10"},
        {"target wins over the same dictionary word", "TAC", 3, {"", "", "", ""}, "01"},
        {"the whole word over a shorter part", "MOON", 4, {"", "", "", ""}, "00"},
        {"the longest part that is a word", "MOOX", 3, {"", "", "", "X"}, "00"},
        {"a single letter", "AXE", 1, {"", "X", "E", ""}, "00"},
        {"nothing accepted", "XCAT", 0, {"X", "C", "A", "T"}, "00"},
    };
    AddDictionaryWord("A");
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWith({"CAT", "Tac"}, 20);
        Lay(c.letters);
        // Read before the check, because the reward is tested as a difference: five per letter, so
        // MOON adds 20.
        const float currency = GameStateReport::Build()["currency"];
        Check();

        EXPECT_EQ(Record().CompletedCount, c.completed);
        const std::vector<std::string> slots = SlotLetters();
        EXPECT_EQ(std::vector<std::string>(slots.begin(), slots.begin() + 4), c.slots);
        EXPECT_EQ(Found(), c.found);
        EXPECT_EQ(GameStateReport::Build()["currency"], currency + 5.0f * c.completed);
        Step(0.5f);  // the slider's move
        EXPECT_FLOAT_EQ(GameStateReport::Build()["slider"].get<float>(),
                        static_cast<float>(c.completed) / 20.0f);
    }
}

TEST_F(CheckWordTest, ATargetCountsAgainAndAnEmptyFirstSlotTriesNothing) {
    PlayWith({"CAT"}, 20);
    Lay("CATS");
    Check();
    // S stays in slot 3 behind the emptied slots: the next check reads nothing.
    Check();
    EXPECT_EQ(Record().CompletedCount, 3);
    EXPECT_EQ(Slot(3).GetLetter(), "S");

    // Refills slots 0 to 2 in front of the S; CAT is already found, yet the count goes from 3 to
    // 6.
    Lay("CAT", 0);
    Check();
    EXPECT_EQ(Record().CompletedCount, 6);
    EXPECT_EQ(Found(), "1");
}

TEST_F(CheckWordTest, TheLevelFinishesWhenTheCountReachesOrPassesTheLetterCount) {
    struct FinishCase {
        int total;
        const char* word;
        GameStates state;
    };
    // MOO leaves the first level two letters short, MOON meets four exactly and passes three by
    // one. DOG is never spelled, so finishing depends on the count, not on the targets.
    const FinishCase cases[] = {{5, "MOO", GameStates::Start},
                                {4, "MOON", GameStates::Finish},
                                {3, "MOON", GameStates::Finish}};
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " " + c.word);
        PlayWith({"DOG"}, c.total);
        Lay(c.word);
        Check();
        EXPECT_EQ(LevelController::instance->currentGameState, c.state);
    }
}

TEST_F(CheckWordTest, APressLocksBothButtonsAndChecksOnlyAtTheBottomOfTheSquash) {
    PlayWith({"CAT"}, 20);
    Lay("CAT");
    CheckButtonController& check = *CheckButtonController::Instance;
    DealButtonController& deal = *DealButtonController::Instance;
    ASSERT_TRUE(TapObject("CheckButton"));
    EXPECT_FALSE(check.CanPress);
    EXPECT_FALSE(deal.CanPress);

    Step(kHalfPress - 0.05f);
    EXPECT_EQ(Record().CompletedCount, 0) << "checked before the press-down half ended";
    EXPECT_EQ(Slot(0).GetLetter(), "C");
    // The extra frame carries the press past its 0.1 s midpoint, where the letters are read.
    Step(0.05f + kFrame);
    EXPECT_EQ(Record().CompletedCount, 3);
    EXPECT_FALSE(check.CanPress);

    // A tap on either button while the press runs is dropped, not queued or restarted.
    Lay("CAT");
    ASSERT_TRUE(TapObject("CheckButton"));
    ASSERT_TRUE(TapObject("DealButton"));
    // Ends just past the 0.2 s of the first press; one restarted by the second tap would still
    // hold both buttons locked here.
    Step(kHalfPress);
    EXPECT_TRUE(check.CanPress);
    EXPECT_TRUE(deal.CanPress);
    EXPECT_EQ(Record().CompletedCount, 3);
    EXPECT_EQ(Slot(0).GetLetter(), "C");
    EXPECT_NEAR(check.transform()->localScale().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
