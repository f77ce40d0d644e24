#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LevelManager.h"
#include "input/DealButtonController.h"
#include "solver/SolverFixture.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {
namespace {

// The fixture dictionary: ACT CAT COD DOG EMU GOD MOO MOON MUD NUN SON SUN TAC TWO.
class MovePlannerTest : public SolverFixture {};

TEST_F(MovePlannerTest, BuildsTheWordItPrefersFromTheTopCards) {
    struct Case {
        const char* what;
        std::vector<std::string> targets;
        Stacks board;  // cells 0 to 6; cell 4 is locked
        std::string word;
    };
    const Case cases[] = {
        {"a target word on the top cards", {"SUN"}, {{"X"}, {"N"}, {"U"}, {"S"}}, "SUN"},
        // DOG and GOD come first in the dictionary and use as many letters.
        {"a target over a dictionary word of the same length",
         {"MUD"},
         {{"D"}, {"O"}, {"G"}, {"M"}, {}, {"U"}, {"D"}},
         "MUD"},
        {"a target over a longer dictionary word",
         {"SON"},
         {{"M"}, {"O"}, {"O"}, {"N"}, {}, {"S"}},
         "SON"},
        {"the longest dictionary word when no target can be spelled",
         {"CAT"},
         {{"M"}, {"O"}, {"O"}, {"N"}, {}, {"X"}},
         "MOON"},
        {"the letters under the top cards do not count", {"SUN"}, {{"S", "X"}, {"U"}, {"N"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.targets, c.board);
        const Move move = Next();
        if (c.word.empty()) {
            EXPECT_NE(move.kind, Move::Kind::Check);
            EXPECT_NE(move.word, "SUN") << move.Describe();
            continue;
        }
        EXPECT_EQ(move.word, c.word) << move.Describe();
        EXPECT_EQ(move.kind, Move::Kind::Take) << move.Describe();
        EXPECT_EQ(move.letter, c.word.substr(0, 1)) << move.Describe();
        EXPECT_EQ(move.toSlot, 0) << move.Describe();
        ASSERT_GE(move.cell, 0);
        EXPECT_EQ(Top(move.cell), move.letter);
    }
}

TEST_F(MovePlannerTest, ChecksTheSlotsOnlyWhenTheyHoldTheWordItWants) {
    // The target AT stands in the slots: it is checked before the longer CAT takes its letters.
    StartWith({"AT", "CAT"}, {{"C"}, {"A"}, {"T"}}, 10, {"A", "T"});
    Move move = Next();
    EXPECT_EQ(move.kind, Move::Kind::Check) << move.Describe();
    EXPECT_EQ(move.word, "AT");
    // DOG is a dictionary word as long as the target DOT, which is one card away: checking DOG
    // would spend the target's D and O.
    StartWith({"DOT"}, {{"T"}}, 10, {"D", "O", "G"});
    move = Next();
    EXPECT_NE(move.kind, Move::Kind::Check) << move.Describe();
    EXPECT_EQ(move.word, "DOT") << move.Describe();
}

TEST_F(MovePlannerTest, PlaysATargetWordOnTheTopCardsToAWin) {
    StartWith({"SUN"}, {{"X"}, {"N"}, {"U"}, {"S"}});
    AutoPlayer player(world());
    const AutoPlayer::Result result = player.Play();
    EXPECT_TRUE(result.won) << result.stop;
    // Three cards taken to their slots and one check: seven taps, nothing dealt.
    EXPECT_EQ(result.taps, 7);
    EXPECT_EQ(result.deals, 0);
    EXPECT_TRUE(LevelManager::instance->currentLevel->LevelDatas.LevelWords[0].IsFind);
}

TEST_F(MovePlannerTest, DealsWhenNothingCanBeSpelled) {
    StartWith({"CAT"}, {{"Q"}, {"X"}, {"Z"}});
    AutoPlayer player(world());
    // With the word area empty a deal would be any letter: a card goes into the last slot
    // first, so that the deal brings the letters of a word holding it.
    Move first;
    ASSERT_TRUE(player.PlayMove(&first)) << player.result().stop;
    EXPECT_EQ(first.kind, Move::Kind::Take) << first.Describe();
    EXPECT_EQ(first.toSlot, 3) << first.Describe();
    Move second;
    ASSERT_TRUE(player.PlayMove(&second)) << player.result().stop;
    EXPECT_EQ(second.kind, Move::Kind::Deal) << second.Describe();
    EXPECT_EQ(DealButtonController::Instance->GetCurrentUseCount(), 1);

    // With no deal left and no card to uncover there is nothing to do.
    StartWith({"CAT"}, {{"Q"}, {"X"}, {"Z"}}, 0);
    EXPECT_EQ(Next().kind, Move::Kind::None) << Next().Describe();
}

// With the target found, the level still wants letters from dictionary words. The top cards
// spell ACT; the fixture's level has four usable slots.
TEST_F(MovePlannerTest, WaitsForTheDealtWordThatFinishesTheLevel) {
    struct Case {
        const char* what;
        int toGo;
        int deals;
        bool spells;
    };
    const Case cases[] = {
        {"one longer word would finish: deal on", 4, 10, false},
        {"the word finishes the level", 3, 10, true},
        {"no deal left to wait for", 4, 0, true},
        {"the rest needs two words: spell what there is", 5, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith({"SUN"}, {{"C"}, {"A"}, {"T"}}, c.deals);
        LevelDatas& record = LevelManager::instance->currentLevel->LevelDatas;
        record.LevelWords[0].IsFind = true;
        record.CompletedCount = 3;
        record.TotalLetterCount = 3 + c.toGo;
        const Move move = Next();
        if (c.spells) {
            EXPECT_EQ(move.word, "ACT") << move.Describe();
        } else {
            EXPECT_TRUE(move.word.empty()) << move.Describe();
            EXPECT_NE(move.kind, Move::Kind::Check) << move.Describe();
        }
    }
}

TEST_F(MovePlannerTest, TakesOnlyTopCardsAndUncoversTheLettersItNeeds) {
    // SUN lies under Q, X and Z; the slots have room to park them.
    StartWith({"SUN"}, {{"S", "Q"}, {"U", "X"}, {"N", "Z"}});
    AutoPlayer player(world());
    while (!player.Finished()) {
        const Move move = Next();
        if (move.cell >= 0 && move.kind != Move::Kind::BuyLock) {
            EXPECT_EQ(move.letter, Top(move.cell)) << move.Describe();
        }
        ASSERT_TRUE(player.PlayMove()) << player.result().stop;
        ASSERT_LT(player.result().moves, 30) << "going round in circles";
    }
    EXPECT_TRUE(LevelManager::instance->currentLevel->LevelDatas.LevelWords[0].IsFind);
    EXPECT_EQ(player.result().deals, 0);
}

TEST_F(MovePlannerTest, CardsUnderTheTopsDoNotChangeTheMove) {
    StartWith({"SUN"}, {{"S", "Q"}, {"U", "X"}, {"N", "Z"}, {"O"}});
    const Move withSun = Next();
    StartWith({"SUN"}, {{"M", "Q"}, {"E", "X"}, {"T", "Z"}, {"O"}});
    const Move withOthers = Next();
    EXPECT_EQ(withSun, withOthers) << withSun.Describe() << " / " << withOthers.Describe();
    EXPECT_EQ(withSun.kind, Move::Kind::Take) << withSun.Describe();
}

}  // namespace
}  // namespace Zephyrtiles::Testing
